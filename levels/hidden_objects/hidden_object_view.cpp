/*
 * Sets up the search scene and passes each touch to the magnifier first, then to the search unless
 * the room is locked or busy.
 */
#include "levels/hidden_objects/hidden_object_view.h"

namespace quillmere::hidden_objects {

void HiddenObject_View::init() {
  addControlLayer(coin_HiddenObject_View, 10);
  busyAnchor = addSprite(kRoomPicture, kScreenCentre);
  // The build order matters: the search puts the magnifier's button in its bar, and the bag reads
  // the search's target order.
  magnifier.build();
  search.build();
  schoolBag.build();
  ToolCome();
  listenToTouches(Touches::Swallow);
}

void HiddenObject_View::ToolCome() {
  touchLock = true;
  busyAnchor->run(delay(0.3f), [this] { touchLock = false; });
}

bool HiddenObject_View::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  magnifier.tap();
  if (!touchLock && busyAnchor->idle()) search.tap();
  return true;
}

void HiddenObject_View::ViewCompleteParticle() {
  addFireworks(*this, {368, 602}, {512, 512}, {377, 427});
  applaud(*coin_HiddenObject_View);
}

}  // namespace quillmere::hidden_objects
