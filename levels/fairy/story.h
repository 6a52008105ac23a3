// Level 1's story: the fairy resolves to turn herself into a human.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::fairy {

class FairyHuman_Story : public Screen<FairyHuman_Story, StoryScene> {
 public:
  void init() override;

 private:
  enum class Pose { Flying, Talking };

  void Princess_Animation(Pose pose);
  void onLineStart() override { Princess_Animation(Pose::Talking); }
  void onLineComplete() override { Princess_Animation(Pose::Flying); }
  void onSkipArrived() override { Princess_Animation(Pose::Talking); }
  void onEnd() override;

  SkeletonNode* fairy = nullptr;
};

}  // namespace quillmere::fairy
