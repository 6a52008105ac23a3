/*
 * Turns touches into answers to a single pending offer. `open` stores the offer and unlocks
 * touches; a touch on the wanted node locks them again and runs the answer, which for a carry is
 * `pickUp`. From then on `carried` and `holding` steer the moves until the probe meets the target
 * or the finger lifts. The lock then stays closed until the next offer is opened or the tool has
 * flown home.
 */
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
  // With no wanted node the lock stays open and the hint goes on, so `onTouch` itself has to call
  // `acceptTouch` once a valid choice is made.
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
  const Vec2 place = touchPoint + carried.grip;
  carried.tool->setPosition(carried.confine ? carried.confine(place) : place);
  if (carried.rider.node) carried.rider.node->setPosition(touchPoint + carried.rider.offset);

  if (!carried.probe->overlaps(carried.target)) return;
  // A rub leaves `holding` set, so it repeats at the next move that still touches. A drop clears
  // it first, so that neither later moves nor the lifted finger act on the tool again.
  if (carried.onRub) return carried.onRub();
  holding = false;
  Intersects_Sound();
  carried.onDrop();
}

void CookingScene::onTouchEnded(const Touch&) {
  if (!holding) return;
  sendHome([this] { reopen(); });
  if (carried.rider.node)
    carried.rider.node->run(moveTo(0.5f, homePos + carried.rider.offset, Ease::BackInOut));
}

void CookingScene::open(Offer next) {
  offer = std::move(next);
  reopen();
}

void CookingScene::offerTap(const Node* wanted, Vec2 hint, std::function<void()> onTap) {
  open({wanted, Hint{hint}, std::move(onTap)});
}

// The closure keeps its own copy of the carry, since the same offer is answered afresh after the
// tool has been let go too early.
void CookingScene::offerCarry(const Hint& hint, Carry next) {
  open({next.item, hint, [this, next] { pickUp(next); }});
}

void CookingScene::reopen() {
  if (offer.hint) hintHand->OneWayHand(*offer.hint);
  touchLock = false;
}

void CookingScene::acceptTouch() {
  hintHand->Tap_Sound();
  touchLock = true;
}

void CookingScene::pickUp(Carry next) {
  carried = std::move(next);
  holding = true;
  // The soup spoon is offered again while it is still flying home, and that flight ends by hiding it.
  carried.tool->stopActions();
  carried.icon->stopActions();

  homePos = carried.item->position();
  // Hiding comes before showing, because icon and tool are the same sprite by default; the other
  // way round, it would vanish in the child's hand.
  carried.icon->setVisible(false);
  for (Node* node : carried.hides) node->setVisible(false);
  carried.tool->setPosition(homePos);
  carried.tool->setVisible(true);
  if (carried.onPick) carried.onPick();
}

void CookingScene::sendHome(std::function<void()> onHome) {
  holding = false;
  stopToolSound();
  tool_touch_end_method(carried.tool, carried.icon, std::move(onHome));
  for (Node* node : carried.hides) node->run(delay(0.5f), show());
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

// The leading `show` also brings back nodes that were hidden, so pass only those that should be
// seen leaving.
Action slideAway(Vec2 offset) { return sequence(show(), slideBy(offset), hide()); }

}  // namespace quillmere::cooking
