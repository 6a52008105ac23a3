/*
 * Builds the play scene and routes touches to its activities by `stepNo`. A press goes to the
 * function that waits for it, which usually locks the scene and sets the next step through
 * acceptTap() or pickUp(). Moves and releases then go to whatever the new step says is held. The
 * rest are helpers that activities share for carrying things, sending them home and showing hints.
 * They depend on `touchPoint`, `homePos` and `touchLock`, of which there is one each, so one thing
 * can be dragged at a time.
 */
#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Numbered<const char*, 9> kBursts{{"p_done.plist", "addtime.plist", "activitySelection.plist",
                                            "bag_particles.plist", "bowl_particles.plist",
                                            "hiddenobjectfindgame.plist", "newParticles_1.plist",
                                            "newParticles_4.plist", "shoes_particle.plist"}};

}  // namespace

void LunchView::init() {
  addControlLayer(Coin_LunchView, 100);
  // The background also carries the timed chains of the activities, so it must exist before they
  // are built; the menu card's pop-up takes a reference to it.
  busyAnchor = addSprite("LunchV_lunch_view_bg.png", kScreenCentre);

  // From back to front.
  meal.buildCouple();
  // The order also meets needs between activities: the ingredients read the blender's jar front,
  // so the blender comes before them. The menu card and the meal are built in two parts because
  // their pieces lie at different depths.
  table.build();
  menuCard.buildTableCard();
  sidePanel.build();
  menuCard.buildPopUp();
  fruitBowl.build();
  pizza.build();
  blender.build();
  ingredients.build();
  smoothie.build();
  meal.buildHeldPortion();

  // Activities move this to the goal of the present drag, as Meal::wishFor() does with a mouth.
  // The scale of 3 widens the zone that counts as a hit.
  dropTarget = addSprite("CloseNormal.png", parkPos, {.z = 100, .scale = 3, .visible = false});
  hintHand = HintHand::addTo(*this, {.anchor = {0.5f, 0.5f}});
  hintHand->setGlobalZ(5);
  progressFrame = ProgressPanel::addTo(*this, {33.837f - 500, 641.219f}, {.z = 4});
  endParticle = addEndParticle(*this);

  table.start();
  listenToTouches(Touches::PassOn);
}

bool LunchView::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  // The lock stops presses, but `touchPoint` has already been updated by then.
  if (touchLock) return true;
  switch (stepNo) {
    case Step::TakePlates: table.takePlates(); break;
    case Step::PickSponge: table.pickSponge(); break;
    case Step::PickTissue: table.pickTissue(); break;
    case Step::TapCard: menuCard.tapTableCard(); break;
    case Step::OpenMenuCard: menuCard.open(); break;
    case Step::Decorating: menuCard.tap(); break;
    case Step::OpenFruitBowl: fruitBowl.open(); break;
    case Step::PickKnife: fruitBowl.pickKnife(); break;
    case Step::OpenPizza: pizza.open(); break;
    case Step::Topping: pizza.tap(); break;
    case Step::OpenSmoothie: blender.open(); break;
    case Step::ChooseGlass: blender.chooseGlass(); break;
    case Step::OpenJar: blender.openJar(); break;
    case Step::PickIngredient: ingredients.pick(); break;
    case Step::CloseJar: blender.closeJar(); break;
    case Step::StartBlender: blender.start(); break;
    case Step::StopBlender: blender.stop(); break;
    case Step::ReopenJar: smoothie.reopenJar(); break;
    case Step::PickJar: smoothie.pickJar(); break;
    case Step::PickPortion: meal.pickPortion(); break;
    case Step::PickPizza: meal.pickPizza(); break;
    case Step::PickGlass: meal.pickGlass(); break;
    // A step in which something is held, or the finished scene, ignores a new press.
    default: break;
  }
  return true;
}

// The lock is not tested here, because pickUp() itself sets it: a test would stop the drag that it
// has just begun.
void LunchView::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.position);
  // Stickers get every move, whatever the step is.
  stickers.Tool3_Action();
  switch (stepNo) {
    case Step::SpongeHeld: return table.Tool1_Action();
    case Step::TissueHeld: return table.Tool2_Action();
    case Step::KnifeHeld: return fruitBowl.Tool4_Action();
    case Step::SauceHeld: return pizza.Tool5_Action();
    case Step::FruitHeld: return ingredients.Tool6_Action();
    case Step::MilkHeld: return ingredients.Tool7_Action();
    case Step::SugarHeld: return ingredients.Tool8_Action();
    case Step::JarHeld: return smoothie.Tool9_Action();
    case Step::PortionHeld: return meal.Tool10_Action();
    case Step::PizzaHeld: return meal.Tool11_Action();
    case Step::GlassHeld: return meal.Tool12_Action();
    default: return;
  }
}

void LunchView::onTouchEnded(const Touch&) {
  stickers.release();
  // A drag that reached its target has already changed the step, so it ends in the default case
  // and nothing is sent home.
  switch (stepNo) {
    case Step::SpongeHeld: return table.releaseSponge();
    case Step::TissueHeld: return table.releaseTissue();
    case Step::KnifeHeld: return fruitBowl.releaseKnife();
    case Step::SauceHeld: return pizza.releaseSauce();
    case Step::FruitHeld:
    case Step::MilkHeld:
    case Step::SugarHeld: return ingredients.release();
    case Step::JarHeld: return smoothie.releaseJar();
    case Step::PortionHeld: return meal.releasePortion();
    case Step::PizzaHeld: return meal.releasePizza();
    case Step::GlassHeld: return meal.releaseGlass();
    default: return;
  }
}

Layer* LunchView::addBoardPopUp(const std::string& board, Vec2 boardAt) {
  Layer* popUp = addPopUp("LunchV_menu_popup_black_page.png");
  popUp->addSprite(board, boardAt);
  return popUp;
}

Sprite* LunchView::addDoneButton() {
  Sprite* button = addSprite("done_btn_.png", {133.834f, 829.768f}, {.z = 10, .visible = false});
  // The pulse runs from the start, even while the button is hidden, so its owner only has to show
  // it.
  button->run(pulse());
  return button;
}

// A miss changes nothing. A hit leaves the scene locked, and the caller must see that it is
// unlocked, as MenuCard::open() does with `touchmanage`. Unlike touched(), this does not ask
// whether the node is visible.
bool LunchView::acceptTap(const Node* node, Step next) {
  if (!node->contains(touchPoint)) return false;
  hintHand->Tap_Sound();
  touchLock = true;
  stepNo = next;
  return true;
}

bool LunchView::pickUp(const Node* node, Step next) {
  if (!acceptTap(node, next)) return false;
  // Read before the first move shifts the node; release() flies back to this point.
  homePos = node->position();
  return true;
}

bool LunchView::carryOnto(Sprite* held, const Node* target) { return carry(held)->overlaps(target); }

void LunchView::release(Sprite* held, Step backTo) {
  playSound("general_tools_back_to_place.mp3");
  held->run(moveTo(0.5f, homePos));
  // Touches return 0.1 s after the flight ends. Were the sprite picked up in mid-air, pickUp()
  // would store that point as its home.
  touchmanage.after(0.6f);
  stepNo = backTo;
}

void LunchView::releaseStandIn(Sprite* held, const std::vector<Node*>& originals, Step backTo) {
  release(held, backTo);
  held->run(delay(0.5f), hide());
  for (Node* original : originals) original->run(delay(0.5f), show());
}

void LunchView::offerAfter(Node& carrier, float wait, Action hint) {
  carrier.run(delay(wait), std::move(hint));
  // The hint comes first: with a wait of 1 s it starts at 1 and touches return at 1.1.
  touchmanage.after(wait + 0.1f);
}

Action LunchView::dragHint(const Node* from, const Node* to, Vec2 offset) {
  // The pointers are captured, not the positions, so a node that is still sliding when the hint is
  // made is pointed at where it is when the hint starts. Both nodes must live until then.
  return [=, this] { hintHand->OneWayHandMove(from->position(), to->position() + offset); };
}

Action LunchView::tapHint(const Node* node, Vec2 offset) {
  return [=, this] { hintHand->HandTapEffect(node->position() + offset); };
}

void LunchView::randompart(Vec2 position) {
  // `Numbered` counts from 1, so the draw starts at 1 and not at 0.
  bursts.ToolCompleteParticle(position, 1, 0, kBursts[randomInt(1, kBursts.count)]);
}

Action LunchView::burstAt(const Node* node) {
  return [=, this] { randompart(node->position()); };
}

}  // namespace quillmere::lunch
