// Level 8's story: Zuvu wants to look his best for his first date.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOverStory : public Screen<BoyMakeOverStory, StoryScene> {
 public:
  void init() override;

 private:
  enum class Pose { Normal, Talking };

  void CharacterAnimationMethod(Pose pose);
  void onLineStart() override { CharacterAnimationMethod(Pose::Talking); }
  void onLineComplete() override { CharacterAnimationMethod(Pose::Normal); }
  void onEnd() override;

  SkeletonNode* boy = nullptr;
};

}  // namespace quillmere::boy_makeover
