// Level 6's story: Vuvo phones Zuvu from college and hears that he has caught a cold.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::flu {

class FluViewStory : public Screen<FluViewStory, StoryScene> {
 public:
  void init() override;

 private:
  enum class Pose { HungUp, Talking, Listening };

  void buildStage();
  void addRunnyNose(int side, Vec2 nostril, Vec2 anchor);
  void ring();
  void answer();
  void BoyAnimationMethod(Pose pose);
  void onLineStart() override;
  void onLineComplete() override;
  void onEnd() override;
  void onSkip() override;

  SkeletonNode* girlSkeleton = nullptr;
  SkeletonNode* boySkeleton = nullptr;
  ParticleSystem* ringNotes = nullptr;
};

}  // namespace quillmere::flu
