// Level 10's story: Zuvu and a waiter collide, and the cake and the surprise are ruined.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::surprise {

class BoyCleaningandDec_Story : public Screen<BoyCleaningandDec_Story, StoryScene> {
 public:
  void init() override;

 private:
  void buildStage();
  void playAccident();
  void onLineStart() override;
  void onLineComplete() override;
  void onEnd() override;

  Sprite* cake = nullptr;
  SkeletonNode* boy = nullptr;
  SkeletonNode* waiter = nullptr;
};

}  // namespace quillmere::surprise
