#include "levels/lunch/meal.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr float kChewing = 2, kDrinking = 3;

}  // namespace

void Meal::buildCouple() {
  const Couple couple = addCouple(scene, kLeft);
  girl = seat(couple.girlSkeleton, {229.532f, 734.235f}, {186, 781});
  boy = seat(couple.boySkeleton, {534.14f, 734.235f}, {487, 817});
}

Meal::Diner Meal::seat(SkeletonNode* skeleton, Vec2 mouth, Vec2 thoughtAt) {
  Sprite* thought =
      scene.addSprite("LunchV_thinking_popup.png", thoughtAt, {.scale = 0, .anchor = Vec2{1, 0}});
  return {skeleton, mouth, thought, thought->addChild(std::make_unique<Sprite>(), Vec2{84, 75})};
}

void Meal::buildHeldPortion() { heldPortion = scene.addChild(std::make_unique<Sprite>(), parkPos); }

void Meal::start() {
  girl.skeleton->run(moveBy(3, kRight));
  boy.skeleton->run(moveBy(3, kLeft));
  wishFor(girl, "LunchV_fruit_bowl_thinking_popup.png", scene.fruitBowl.bowlPortions[1], 3.5f);
}

void Meal::wishFor(const Diner& diner, const std::string& picture, const Sprite* dish, float wait) {
  diner.wish->setPicture(picture);
  diner.wish->setVisible(true);
  diner.thought->run(delay(wait), popOpen());
  scene.dropTarget->setPosition(diner.mouth);
  scene.offerAfter(scene, wait + 0.5f, feedingHint(dish));
}

Action Meal::feedingHint(const Sprite* dish) { return scene.dragHint(dish, scene.dropTarget); }

void Meal::eat(const Diner& diner, Sprite* food) {
  playSound("eating-candy-38631.mp3");
  food->setPosition(diner.mouth);
  food->run(scaleTo(kChewing, 0));
  diner.skeleton->play("eating");
  diner.skeleton->run(delay(kChewing), [&diner] { diner.skeleton->play("Normal"); });
}

void Meal::pickPortion() {
  const auto& portions = scene.fruitBowl.bowlPortions;
  portionIndex = portions.find([this](const Sprite* portion) { return scene.touched(portion); });
  if (!portionIndex) return;
  Sprite* portion = portions[portionIndex];
  scene.pickUp(portion, Step::PortionHeld);
  portion->setVisible(false);
  heldPortion->setTexture(portion->texture());
  heldPortion->setPosition(scene.homePos);
  heldPortion->setScale(1);
  heldPortion->setVisible(true);
}

void Meal::dragPortion() {
  if (!scene.carryOnto(heldPortion, scene.dropTarget)) return;
  eat(girl, heldPortion);
  if (++portionsEaten < scene.fruitBowl.bowlPortions.count) {
    scene.touchmanage.after(kChewing + 0.1f);
    scene.stepNo = Step::PickPortion;
    return;
  }
  girl.wish->setVisible(false);
  girl.thought->run(delay(kChewing), popShut());
  scene.busyAnchor->run(delay(2.5f),
                        [this] { wishFor(boy, "LunchV_pizza_thinking_popup.png", scene.pizza.servedPizza); });
  scene.stepNo = Step::PickPizza;
}

void Meal::releasePortion() {
  const auto& portions = scene.fruitBowl.bowlPortions;
  scene.releaseStandIn(heldPortion, {portions[portionIndex]}, Step::PickPortion);
  if (portionsEaten == 0) scene.run(delay(0.5f), feedingHint(portions[1]));
}

void Meal::pickPizza() { scene.pickUp(scene.pizza.servedPizza, Step::PizzaHeld); }

void Meal::dragPizza() {
  if (!scene.carryOnto(scene.pizza.servedPizza, scene.dropTarget)) return;
  eat(boy, scene.pizza.servedPizza);
  boy.thought->run(delay(kChewing), popShut());
  scene.busyAnchor->run(delay(2.5f), [this] {
    wishFor(girl, format("LunchV_smoothie_thinking_popup_%d.png", scene.blender.flavour),
            scene.smoothie.servingGlass);
  });
  scene.stepNo = Step::PickGlass;
}

void Meal::releasePizza() {
  scene.release(scene.pizza.servedPizza, Step::PickPizza);
  scene.run(delay(0.5f), feedingHint(scene.pizza.servedPizza));
}

void Meal::pickGlass() {
  Glass* glass = scene.smoothie.servingGlass;
  if (scene.pickUp(glass, Step::GlassHeld)) glass->shadow->setVisible(false);
}

void Meal::dragGlass() {
  Glass* glass = scene.smoothie.servingGlass;
  if (!scene.carryOnto(glass, scene.dropTarget)) return;
  playSound("drink-shake.mp3");
  glass->setScale(0.6f);
  glass->setPosition({250, 643});
  glass->fill->run(progressTo(kDrinking, 0));
  glass->toffee->run(fadeOut(2.5f));
  girl.thought->run(delay(kDrinking), popShut());
  glass->run(delay(3.5f), spawn(moveTo(0.5f, scene.homePos), scaleTo(0.5f, 1)),
             [glass] { glass->shadow->setVisible(true); });
  scene.run(delay(3.5f), [this] { ViewComplete(*scene.endParticle, *Coin_LunchView); });
  scene.stepNo = Step::Finished;
}

void Meal::releaseGlass() {
  Glass* glass = scene.smoothie.servingGlass;
  scene.release(glass, Step::PickGlass);
  glass->shadow->setVisible(true);
  scene.run(delay(0.5f), feedingHint(glass));
}

}  // namespace quillmere::lunch
