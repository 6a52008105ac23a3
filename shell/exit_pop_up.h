// The question whether to leave the level. The control layer opens it over a paused scene.
#pragma once

#include "engine/nodes/button.h"
#include "engine/scene/scene.h"

namespace quillmere {

class Exit_PopUp_Ad_View : public Screen<Exit_PopUp_Ad_View> {
 public:
  void init() override;

  Sprite* questionText = nullptr;
  // Covers the screen and swallows every touch: the paused level's only shield.
  Button* backdrop = nullptr;
  Button* yesButton = nullptr;
  Button* noButton = nullptr;
  Button* moreGamesButton = nullptr;

 private:
  Button* addButton(const std::string& picture, float x, void (Exit_PopUp_Ad_View::*onPress)());
  void Yes_touchEvent();
  void No_touchEvent();
  void More_touchEvent();
};

}  // namespace quillmere
