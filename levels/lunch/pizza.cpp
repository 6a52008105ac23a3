/*
 * Takes the player through making a pizza, one item at a time in number order. A tap on the side
 * panel brings up a pop-up and then the thumbnails; from then on, using the item that dueItem
 * names reveals that item's layer, built beforehand at opacity 0. Sauces are carried in a bottle,
 * with scene.stepNo and scene.homePos keeping track of the carry, while toppings land at once.
 * When dueItem passes the last item, the done button leads to finish(), which shows the served
 * pizza and moves on to the smoothie.
 */
#include "levels/lunch/pizza.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr int kTomatoSauce = 1, kCheeseSauce = 2;
constexpr Numbered<const char*, 2> kSauceBottles{
    {"LunchV_tometo_sauce_bottle.png", "LunchV_cheese_sauce_bottle.png"}};
constexpr NumberedName kLitThumbs = "LunchV_Pizza_Thumb_%d.png",
                       kDullThumbs = "LunchV_Pizza_Black_Thumb_%d.png";
constexpr float kThumbColumns[] = {180.715f, 273.811f, 381.51f,  492.86f, 595.083f,
                                   198.969f, 328.573f, 454.527f, 562.226f};

// Once round the pizza, in 2 s.
Action circleThePizza() {
  constexpr Vec2 kTop{475.582f, 764.876f};
  return sequence(place(kTop), moveTo(0.5f, {631.187f, 633.379f}), moveTo(0.5f, {484.348f, 455.857f}),
                  moveTo(0.5f, {317.785f, 587.354f}), moveTo(0.5f, kTop));
}

}  // namespace

void Pizza::build() {
  pizzaPlate = scene.addSprite("LunchV_palte_01.png", {343.177f, 334.05f}, {.visible = false});
  servedPizza = scene.addSprite("LunchV_pizza_plate.png", {334.225f, 355.006f}, {.visible = false});

  pizzaPopup = scene.addBoardPopUp("LunchV_pizza_popup.png");
  pizzaPopup->addSprite("LunchV_Pizza_Use.png", {365.746f, 512});
  for (int i : pizzaLayers.numbers())
    pizzaLayers[i] =
        pizzaPopup->addSprite(format("LunchV_Pizza_Use_%d.png", i), {366.907f, 512}, {.opacity = 0});

  std::vector<Vec2> slots;
  for (float x : kThumbColumns) slots.push_back({x, 116.826f});
  pizzaThumbs = ThumbStrip::addTo(scene, {.height = 115.001f, .slots = slots});
  sauceBottle = scene.addSprite(kSauceBottles[kTomatoSauce], parkPos, {.visible = false});
  pizzaDoneButton = scene.addDoneButton();
}

void Pizza::open() {
  if (!scene.acceptTap(scene.sidePanel.panelItems[kPizzaItem], Step::Topping)) return;
  pizzaPopup->run(popOpen());
  // popOpen takes 0.5 s, so the thumbnails wait until the pop-up has its full size.
  scene.busyAnchor->run(delay(0.5f), [this] { bringInThumbs(); });
}

void Pizza::bringInThumbs() {
  pizzaThumbs->thumbPanel->run(slideWithSound(kUp));
  pizzaThumbs->offer({.thumbnail = kDullThumbs, .items = kItemCount});
  lightDueThumb();
  scene.dropTarget->setPosition({394.493f, 534.757f});
  // The thumbnails start to spin in after 1 s and take 0.5 s, so the hint at 1.5 s points at a
  // full-sized one.
  scene.run(delay(1.5f), sauceHint(kTomatoSauce));
  scene.touchmanage.after(2.1f);
}

void Pizza::lightDueThumb() {
  for (int item : pizzaLayers.numbers())
    pizzaThumbs->thumb(item)->setPicture(item == dueItem ? kLitThumbs(item) : kDullThumbs(item));
}

Action Pizza::sauceHint(int item) { return scene.dragHint(pizzaThumbs->thumb(item), scene.dropTarget); }

void Pizza::tap() {
  pizzaThumbs->tapArrows();
  if (scene.touched(pizzaDoneButton)) return finish();
  const int pizzaChoice = pizzaThumbs->itemAt(scene.touchPoint);
  // A touch beside the thumbnails ends here too, and once dueItem is 10 no thumbnail matches.
  if (pizzaChoice != dueItem) return;
  scene.hintHand->Hand_Stop();
  if (pizzaChoice <= kCheeseSauce) {
    pickSauce();
  } else {
    addTopping();
  }
}

void Pizza::pickSauce() {
  scene.homePos = pizzaThumbs->thumb(dueItem)->position();
  sauceBottle->setPicture(kSauceBottles[dueItem]);
  sauceBottle->setPosition(scene.homePos);
  sauceBottle->setVisible(true);
  scene.touchLock = true;
  scene.stepNo = Step::SauceHeld;
}

void Pizza::Tool5_Action() {
  if (!scene.carryOnto(sauceBottle, scene.dropTarget)) return;
  // The circle takes 2 s and the way home 0.5 s; the next thumbnail lights at 1 + 1.5 = 2.5 s, as
  // the bottle hides, and touch returns just after, at 2.6 s.
  sauceBottle->run(circleThePizza(), moveTo(0.5f, scene.homePos), hide());
  pizzaLayers[dueItem]->run(fadeIn(2), scene.burstAt(pizzaLayers[dueItem]));
  scene.busyAnchor->run(sound("spoon_stir.mp3"), delay(1), sound("spoon_stir.mp3"), delay(1.5f),
                        [this] { lightDueThumb(); });
  // Raised only after its layer has been used above, and before the delayed lightDueThumb() reads
  // it: 1 becomes 2, the cheese sauce, with a hint; 2 becomes 3, a topping, without one.
  if (++dueItem == kCheeseSauce) scene.busyAnchor->run(delay(2.5f), sauceHint(kCheeseSauce));
  scene.touchmanage.after(2.6f);
  scene.stepNo = Step::Topping;
}

void Pizza::releaseSauce() {
  scene.releaseStandIn(sauceBottle, {}, Step::Topping);
  scene.busyAnchor->run(delay(0.5f), sauceHint(kTomatoSauce));
}

void Pizza::addTopping() {
  Sprite* topping = pizzaLayers[dueItem++];
  topping->setOpacity(255);
  scene.randompart(topping->position());
  lightDueThumb();
  pizzaDoneButton->setVisible(dueItem > kItemCount);
  scene.lockFor(0.6f);
}

void Pizza::finish() {
  playSound("button_touch.mp3");
  pizzaDoneButton->setVisible(false);
  scene.sidePanel.tickOff(kPizzaItem);
  pizzaThumbs->sink();
  for (Sprite* served : {pizzaPlate, servedPizza}) served->run(delay(1), show());
  pizzaPopup->run(delay(1), popShut());
  // Touches stay open meanwhile, so a quick child may have gone on before the hand comes.
  scene.busyAnchor->run(delay(1.5f), [this] {
    if (scene.stepNo == Step::OpenSmoothie) scene.sidePanel.offer(kSmoothieItem, 1.1f);
  });
  // Set now and not in the callback, which can thus tell whether the step has moved on during its
  // 1.5 s.
  scene.stepNo = Step::OpenSmoothie;
}

}  // namespace quillmere::lunch
