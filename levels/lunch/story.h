// Level 4's story: Zuvu invites Vuvo to lunch.
#pragma once

#include "levels/lunch/couple.h"
#include "toolkit/story_scene.h"

namespace quillmere::lunch {

class LunchView_Story : public Screen<LunchView_Story, StoryScene> {
 public:
  void init() override;

 private:
  void onLineStart() override;
  void onLineComplete() override;
  void onEnd() override;

  Couple couple;
};

}  // namespace quillmere::lunch
