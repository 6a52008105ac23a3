// Level 9's two stories: Zuvu tells his plan, and afterwards shows what he has made.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::cake {

// What the two have in common: the boy behind the kitchen table, with one line to say.
class KitchenStory : public StoryScene {
 protected:
  enum class Pose { Quiet, Talking };

  void addStage(Vec2 boyPosition);
  void addLine(const StoryLine& line, const char* voice);
  void BoyAnimationMethod(Pose pose);
  // Skip is gone, and the boy is quiet.
  void stopTelling();

  SkeletonNode* boy = nullptr;

 private:
  void onLineStart() override { BoyAnimationMethod(Pose::Talking); }
  void onLineComplete() override { BoyAnimationMethod(Pose::Quiet); }
};

class CakeMakingViewStoryStart : public Screen<CakeMakingViewStoryStart, KitchenStory> {
 public:
  void init() override;

 private:
  void onEnd() override;
};

// It is this story, and not the play scene, that records the level as finished.
class CakeMakingViewStoryEnd : public Screen<CakeMakingViewStoryEnd, KitchenStory> {
 public:
  void init() override;

 private:
  void onEnd() override;
  void onSkip() override;
};

}  // namespace quillmere::cake
