// The side panel, which offers the menu card and the three dishes in turn.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

enum PanelItem { kMenuCardItem = 1, kFruitBowlItem, kPizzaItem, kSmoothieItem };

class SidePanel : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void slideInOffering(PanelItem item);
  // For a panel that is in already.
  void offer(PanelItem item, float unlockAfter);
  void slideOut();
  void tickOff(PanelItem item);

  Numbered<Sprite*, 4> panelItems;

 private:
  void slide(Vec2 offset);

  Sprite* itemPanel = nullptr;
};

}  // namespace quillmere::lunch
