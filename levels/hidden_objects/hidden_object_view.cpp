#include "levels/hidden_objects/hidden_object_view.h"

namespace quillmere::hidden_objects {

void HiddenObject_View::init() {
  addControlLayer(coin_HiddenObject_View, 10);
  busyAnchor = addSprite(kRoomPicture, kScreenCentre);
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
  addParticles("okicon.plist", {368, 602}, {.z = 10})->setDuration(5);
  addParticles("effect_juqing01_star01.plist", {512, 512}, {.z = 10})->setDuration(kEndless);
  addParticles("effect_juqing03_star01.plist", {377, 427}, {.z = 10})->setDuration(5);
  playSound("Claping.mp3");
  playSound("cheer.mp3");
  coin_HiddenObject_View->Enter_Next_Btn();
}

}  // namespace quillmere::hidden_objects
