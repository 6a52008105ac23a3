#include "levels/cooking/cooking_scene.h"

#include "bridges/zubvane.h"

namespace quillmere::cooking {

void CookingScene::beginScene(coin_panal*& controlLayer, const std::string& background) {
  addControlLayer(controlLayer, 10);
  Zubvane::removeZubvaneRewardListener();
  busyAnchor = addSprite(background, kScreenCentre);
  toolSensor = addMarker(*this, parkPos);
  hintHand = HintHand::addTo(*this, {.anchor = {0.5f, 0.5f}, .scale = 0.7f});
  touchLock = true;
  listenToTouches(Touches::PassOn);
}

bool CookingScene::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  if (touchLock) return true;
  if (offer.wanted) {
    if (!offer.wanted->contains(touchPoint)) return true;
    acceptTouch();
  }
  const auto answer = offer.onTouch;  // A copy, since it may make the next offer.
  answer();
  return true;
}

void CookingScene::onTouchMoved(const Touch& touch) {
  if (!holding) return;
  touchPoint = toLocal(touch.position);
  const Vec2 place = touchPoint + carry.grip;
  carry.tool->setPosition(carry.confine ? carry.confine(place) : place);
  if (carry.rider.node) carry.rider.node->setPosition(touchPoint + carry.rider.offset);

  if (!carry.probe->overlaps(carry.target)) return;
  if (carry.onRub) return carry.onRub();
  holding = false;
  Intersects_Sound();
  carry.onDrop();
}

void CookingScene::onTouchEnded(const Touch&) {
  if (!holding) return;
  sendHome([this] { reopen(); });
  if (carry.rider.node) carry.rider.node->run(moveTo(0.5f, homePos + carry.rider.offset, Ease::BackInOut));
}

void CookingScene::open(Offer next) {
  offer = std::move(next);
  reopen();
}

void CookingScene::offerTap(const Node* wanted, Vec2 hint, std::function<void()> onTap) {
  open({wanted, Hint{hint}, std::move(onTap)});
}

void CookingScene::offerCarry(const Hint& hint, Carry next) {
  open({next.item, hint, [this, next] { pickUp(next); }});
}

void CookingScene::reopen() {
  if (offer.hint) OneWayHand(*offer.hint);
  touchLock = false;
}

void CookingScene::OneWayHand(const Hint& hint) {
  if (hint.to)
    hintHand->OneWayHandMove(hint.from, *hint.to);
  else
    hintHand->HandTapEffect(hint.from);
}

void CookingScene::acceptTouch() {
  hintHand->Tap_Sound();
  touchLock = true;
}

void CookingScene::pickUp(Carry next) {
  carry = std::move(next);
  holding = true;
  // The soup spoon is offered again while it is still flying home, and that flight ends by hiding it.
  carry.tool->stopActions();
  carry.icon->stopActions();

  homePos = carry.item->position();
  carry.icon->setVisible(false);
  for (Node* node : carry.hides) node->setVisible(false);
  carry.tool->setPosition(homePos);
  carry.tool->setVisible(true);
  if (carry.onPick) carry.onPick();
}

void CookingScene::sendHome(std::function<void()> onHome) {
  holding = false;
  stopToolSound();
  tool_touch_end_method(carry.tool, carry.icon, std::move(onHome));
  for (Node* node : carry.hides) node->run(delay(0.5f), show());
}

Action CookingScene::praiseAt(Vec2 point) {
  return [this, point] { ToolEnd(*this, point); };
}

Sprite* addMarker(Node& scene, Vec2 position, float scale) {
  return scene.addSprite("CloseNormal.png", position, {.scale = scale, .visible = false});
}

ProgressBar* addLevel(Node& parent, const std::string& picture, Vec2 position) {
  return parent.addChild(std::make_unique<ProgressBar>(picture, Vec2{1, 0}, Vec2{0, 1}), position);
}

Action hopTo(Vec2 place) { return jumpTo(kHopSeconds, place, 100); }

void ToolCome(const Nodes& nodes, Vec2 offset) {
  playSound("tool_come.mp3");
  for (Node* node : nodes) node->run(show(), slideBy(offset));
}

void ToolOut(const Nodes& nodes, Vec2 offset) {
  playSound("tool_back.mp3");
  for (Node* node : nodes) node->run(slideAway(offset));
}

Action slideAway(Vec2 offset) { return sequence(show(), slideBy(offset), hide()); }

}  // namespace quillmere::cooking
