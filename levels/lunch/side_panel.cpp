/*
 * Moves the lunch's panel and its four items in and out as one, points the hand at the item on
 * offer, and swaps the picture of an item that is done.
 */
#include "levels/lunch/side_panel.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Numbered<float, 4> kItemHeights{{654.283f, 533.283f, 414.334f, 292.309f}};

}  // namespace

void SidePanel::build() {
  itemPanel = scene.addSprite("LunchV_Item_penal.png", Vec2{82.734f, 472.387f} + kLeft);
  for (int i : panelItems.numbers())
    panelItems[i] =
        scene.addSprite(format("LunchV_penal_Item_0%d.png", i), Vec2{81.561f, kItemHeights[i]} + kLeft);
}

void SidePanel::slideInOffering(PanelItem item) {
  slide(kRight);
  scene.offerAfter(*scene.busyAnchor, 1, scene.tapHint(panelItems[item]));
}

void SidePanel::offer(PanelItem item, float unlockAfter) {
  scene.hintHand->HandTapEffect(panelItems[item]->position() + kHintOffset);
  scene.touchmanage.after(unlockAfter);
}

void SidePanel::slideOut() { slide(kLeft); }

void SidePanel::slide(Vec2 offset) {
  // The movement is relative and build() starts everything 1000 to the left, so a slide in and a
  // slide out must alternate; two in a row would carry the panel past its place.
  itemPanel->run(slideWithSound(offset));
  for (Sprite* item : panelItems) item->run(slideBy(offset));
}

void SidePanel::tickOff(PanelItem item) {
  panelItems[item]->setPicture(format("LunchV_penal_Item_Black_0%d.png", item));
}

}  // namespace quillmere::lunch
