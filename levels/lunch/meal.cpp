/*
 * Feeds the two friends: the girl eats the portions of the fruit bowl, the boy his pizza, and the
 * girl then drinks the smoothie. For each dish wishFor() opens a thought bubble, moves the shared
 * drop target to the right mouth and offers the drag. When the food overlaps the target, the
 * handler plays the eating, sets the next step at once and schedules the next wish. The lock from
 * the pick-up stays on until that wish has shown its hint.
 */
#include "levels/lunch/meal.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

// The next wish is set to come 2.5 s after a dish is eaten, so `kChewing` must stay below that or
// the wish would open during the chewing.
constexpr float kChewing = 2, kDrinking = 3;  // Seconds.
constexpr Vec2 kGirlsMouth{229.532f, 734.235f}, kBoysMouth{534.14f, 734.235f};
constexpr NumberedName kSmoothieWishes = "LunchV_smoothie_thinking_popup_%d.png";

Sprite* addWish(Sprite& thought, const std::string& picture) {
  // Wishes share one place in their bubble, so at most one per bubble may be visible.
  return thought.addSprite(picture, {84, 75}, {.visible = false});
}

}  // namespace

void Meal::buildCouple() {
  couple = addCouple(scene, kLeft);
  girlThought = addThought({186, 781});
  bowlThought = addWish(*girlThought, "LunchV_fruit_bowl_thinking_popup.png");
  // Picture 1 stays until setFlavour() is called.
  smoothieThought = addWish(*girlThought, kSmoothieWishes(1));
  boyThought = addThought({487, 817});
  pizzaThought = addWish(*boyThought, "LunchV_pizza_thinking_popup.png");
}

Sprite* Meal::addThought(Vec2 position) {
  // Scaled to 0 and anchored at its lower right corner, the bubble grows out of that corner when
  // it opens.
  return scene.addSprite("LunchV_thinking_popup.png", position, {.scale = 0, .anchor = Vec2{1, 0}});
}

// The sprite has no picture yet; pickPortion() gives it the texture of the touched portion.
void Meal::buildHeldPortion() { heldPortion = scene.addChild(std::make_unique<Sprite>(), parkPos); }

void Meal::setFlavour(int flavour) { smoothieThought->setPicture(kSmoothieWishes(flavour)); }

void Meal::start() {
  couple.girlSkeleton->run(moveBy(3, kRight));
  couple.boySkeleton->run(moveBy(3, kLeft));
  // The walk takes 3 s, the bubble opens at 3.5, the hint shows at 4 and touches are taken from
  // 4.1.
  wishFor(bowlThought, scene.fruitBowl.bowlPortions[1], kGirlsMouth, 3.5f);
}

void Meal::wishFor(Sprite* wish, const Sprite* dish, Vec2 mouth, float wait) {
  wish->setVisible(true);
  // The parent of a wish is its bubble, so showing the wish and opening the bubble are two
  // separate steps.
  wish->parent()->run(delay(wait), popOpen());
  scene.dropTarget->setPosition(mouth);
  scene.offerAfter(scene, wait + 0.5f, feedingHint(dish));
}

Action Meal::feedingHint(const Sprite* dish) { return scene.dragHint(dish, scene.dropTarget); }

void Meal::eat(SkeletonNode* diner, Sprite* food) {
  playSound("eating-candy-38631.mp3");
  food->setPosition(scene.dropTarget->position());
  // The food ends at scale 0, so a sprite that is used again needs its scale reset, as
  // pickPortion() does.
  food->run(scaleTo(kChewing, 0));
  diner->play("eating");
  diner->run(delay(kChewing), [diner] { diner->play("Normal"); });
}

void Meal::pickPortion() {
  const auto& portions = scene.fruitBowl.bowlPortions;
  // The search gives 0 if no portion is hit. touched() skips hidden sprites, so a portion that has
  // been eaten cannot be picked again.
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

void Meal::Tool10_Action() {
  if (!scene.carryOnto(heldPortion, scene.dropTarget)) return;
  eat(couple.girlSkeleton, heldPortion);
  // With four portions, the first three lead back to PickPortion after 2.1 s, when the shared
  // `heldPortion` has finished shrinking; the fourth goes on to the pizza.
  if (++portionsEaten < scene.fruitBowl.bowlPortions.count) {
    scene.touchmanage.after(kChewing + 0.1f);
    scene.stepNo = Step::PickPortion;
    return;
  }
  // Hidden now to leave the place in the girl's bubble free for the smoothie wish.
  bowlThought->setVisible(false);
  girlThought->run(delay(kChewing), popShut());
  scene.busyAnchor->run(delay(2.5f), [this] { wishFor(pizzaThought, scene.pizza.servedPizza, kBoysMouth); });
  scene.stepNo = Step::PickPizza;
}

void Meal::releasePortion() {
  const auto& portions = scene.fruitBowl.bowlPortions;
  scene.releaseStandIn(heldPortion, {portions[portionIndex]}, Step::PickPortion);
  // The hint points at portion 1, which is sure to be in the bowl only while nothing has been
  // eaten.
  if (portionsEaten == 0) scene.run(delay(0.5f), feedingHint(portions[1]));
}

void Meal::pickPizza() { scene.pickUp(scene.pizza.servedPizza, Step::PizzaHeld); }

void Meal::Tool11_Action() {
  if (!scene.carryOnto(scene.pizza.servedPizza, scene.dropTarget)) return;
  eat(couple.boySkeleton, scene.pizza.servedPizza);
  boyThought->run(delay(kChewing), popShut());
  scene.busyAnchor->run(delay(2.5f),
                        [this] { wishFor(smoothieThought, scene.smoothie.servingGlass, kGirlsMouth); });
  scene.stepNo = Step::PickGlass;
}

void Meal::releasePizza() {
  scene.release(scene.pizza.servedPizza, Step::PickPizza);
  // The wait matches the 0.5 s flight, so the hand starts from the pizza's place at home.
  scene.run(delay(0.5f), feedingHint(scene.pizza.servedPizza));
}

void Meal::pickGlass() {
  const Smoothie& smoothie = scene.smoothie;
  // The shadow goes only if the glass was really picked up.
  if (scene.pickUp(smoothie.servingGlass, Step::GlassHeld)) smoothie.servingGlassShadow->setVisible(false);
}

void Meal::Tool12_Action() {
  const Smoothie& smoothie = scene.smoothie;
  Sprite* glass = smoothie.servingGlass;
  if (!scene.carryOnto(glass, scene.dropTarget)) return;
  playSound("drink-shake.mp3");
  glass->setScale(0.6f);
  glass->setPosition({250, 643});
  smoothie.servingGlassFill->run(progressTo(kDrinking, 0));
  smoothie.servingGlassToffee->run(fadeOut(2.5f));
  girlThought->run(delay(kDrinking), popShut());
  // The glass is empty at 3 s, leaves at 3.5 and is home at 4, when its shadow returns.
  glass->run(delay(3.5f), spawn(moveTo(0.5f, scene.homePos), scaleTo(0.5f, 1)));
  smoothie.servingGlassShadow->run(delay(4), show());
  scene.run(delay(3.5f), [this] { ViewComplete(*scene.endParticle, *Coin_LunchView); });
  // Nothing here unlocks the scene, and no press, move or release is handled for this step.
  scene.stepNo = Step::Finished;
}

void Meal::releaseGlass() {
  const Smoothie& smoothie = scene.smoothie;
  scene.release(smoothie.servingGlass, Step::PickGlass);
  smoothie.servingGlassShadow->setVisible(true);
  scene.run(delay(0.5f), feedingHint(smoothie.servingGlass));
}

}  // namespace quillmere::lunch
