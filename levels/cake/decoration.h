// The cake is given a cream and a topping, as often as the child likes. Most items start out locked.
#pragma once

#include "levels/cake/prop.h"
#include "toolkit/item_panel.h"
#include "toolkit/watch_popup.h"

namespace quillmere::cake {

constexpr int kCream = 1, kTopping = 2;

class Decoration : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build();
  void showCake();
  void bringIn();
  void tap();

  Numbered<Sprite*, 2> categoryButtons, decoLayers;
  ItemPanel* panel = nullptr;
  WatchPopup* watchPopup = nullptr;
  Sprite* doneButton = nullptr;
  int decoCategory = 0;  // None, until the panel has been raised.

 private:
  void openCategory(int category);
  void choose(int item);
  void apply(int item);
  void sendAway();
  void moveCategoryButtons(Vec2 offset, Ease ease);
  void busyFor(float seconds);

  Sprite* plate = nullptr;
  Sprite* cake = nullptr;
  Sprite* decoPanel = nullptr;
  Sprite* flyingPicture = nullptr;
  ParticleSystem* trailParticle = nullptr;
};

}  // namespace quillmere::cake
