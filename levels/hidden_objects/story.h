// Level 2's story: the first morning of college, and nothing is packed.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::hidden_objects {

class HiddenObject_Story : public Screen<HiddenObject_Story, StoryScene> {
 public:
  void init() override;

 private:
  void addGirl();
  void onLineStart() override { fairy->play("Talk_In_Stand"); }
  void onLineComplete() override { fairy->play("Normal"); }
  void onEnd() override;

  SkeletonNode* fairy = nullptr;
};

}  // namespace quillmere::hidden_objects
