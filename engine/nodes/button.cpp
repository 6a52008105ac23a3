/*
 * Turns touches into events for one handler. A touch must begin on the visible picture, but its
 * moves are reported wherever they go.
 */
#include "engine/nodes/button.h"

namespace quillmere {

Button::Button(const std::string& picture) : Sprite(picture) { listenToTouches(Touches::Swallow); }

void Button::setHandler(Handler newHandler) { handler = std::move(newHandler); }

bool Button::onTouchBegan(const Touch& touch) {
  if (!visibleInTree() || !isUnder(touch)) return false;
  report(ButtonEvent::Began);
  return true;
}

void Button::onTouchMoved(const Touch&) { report(ButtonEvent::Moved); }

void Button::onTouchEnded(const Touch& touch) {
  // Ending off the picture gives Cancelled, just like a touch whose `cancelled` flag is set.
  report(isUnder(touch) && !touch.cancelled ? ButtonEvent::Ended : ButtonEvent::Cancelled);
}

bool Button::isUnder(const Touch& touch) const { return contentBox().contains(toLocal(touch.position)); }

void Button::report(ButtonEvent event) {
  // Called on a copy, since a handler may replace itself.
  if (const Handler current = handler) current(*this, event);
}

}  // namespace quillmere
