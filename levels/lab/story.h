// Level 3's story: Vuvo meets Zuvu in the chemistry lab, and their first experiment explodes.
#pragma once

#include "levels/lab/accident.h"
#include "toolkit/story_scene.h"

namespace quillmere::lab {

class Lab_cleaning_Story : public Screen<Lab_cleaning_Story, StoryScene> {
 public:
  void init() override;

 private:
  enum class Pose { Normal, Sad, Talking };

  void GirlAnimationMethod(Pose pose);
  void BoyAnimationMethod(Pose pose);
  void playCutScene();
  void onLineStart() override;
  void onLineComplete() override;
  void onNext() override;
  void onEnd() override;

  Sprite* background = nullptr;
  SkeletonNode* girlSkeleton = nullptr;
  SkeletonNode* boySkeleton = nullptr;
  Accident accident;
};

}  // namespace quillmere::lab
