// Level 5's story: the two are caught in the rain, and Zuvu runs for an umbrella.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeupStory : public Screen<GirlMakeupStory, StoryScene> {
 public:
  void init() override;

 private:
  void onLineStart() override;
  void onLineComplete() override;
  void onNext() override;
  void onEnd() override;
  void onSkip() override;
  void fetchUmbrella();
  const char* listeningBoy() const;

  SkeletonNode* boy = nullptr;
  SkeletonNode* girl = nullptr;
};

}  // namespace quillmere::rain_makeover
