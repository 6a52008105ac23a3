// The stickers on the menu card, which can be dragged about on it, or off it to be rid of them.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Stickers : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void StikerMove(const std::string& picture, Vec2 place);
  void pick();
  void Tool3_Action();  // The held sticker, if any, is dragged.
  void release() { held = nullptr; }

  Layer* sheet = nullptr;
  std::vector<Sprite*> onCard;  // In the order of placing.
  Sprite* held = nullptr;

 private:
  bool dragHintShown = false;
};

}  // namespace quillmere::lunch
