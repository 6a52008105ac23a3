// The strip of thumbnails that rises below the menu card and below the pizza.
#pragma once

#include "toolkit/item_panel.h"

namespace quillmere::lunch {

class LunchView;

class ThumbStrip : public ItemPanel {
 public:
  struct Layout {
    float height;  // Of the backdrop's middle, once it has risen.
    std::vector<Vec2> slots;
    WatchPopup* watchPopup = nullptr;  // With none, there are no locks.
  };

  static ThumbStrip* addTo(LunchView& scene, const Layout& layout);
  ThumbStrip(LunchView& scene, const Layout& layout);

  // The thumbnails spin in 1 s from now.
  void offer(const ItemCategory& category, PanelOpening opening = {});
  // Turns the page if the touch is on an arrow.
  void tapArrows();
  void sink();

  Sprite* const thumbPanel;  // The backdrop, which waits below the screen.

 private:
  LunchView& scene;
};

}  // namespace quillmere::lunch
