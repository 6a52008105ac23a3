/*
 * Lays a side table with food, slides it in and out as a whole, and feeds the boy whichever food
 * offer() is asked for. Each food is offered as a carry to the mouth, and its drop runs swallow(),
 * which hops it there and plays the sound and the talking animation while it is eaten. The scene
 * is then told how soon to grant the wish; soup takes three spoonfuls before that. build() has to
 * come first, as it places the food a long slide away from where it will stand.
 */
#include "levels/cooking/meal.h"

#include "levels/cooking/eating_view.h"

namespace quillmere::cooking {

void Meal::build() {
  Sprite* sideTable = addWaiting("FMV_av_table.png", kScreenCentre);
  Sprite* thermos = addWaiting("FMV_tt_thermose.png", {233, 366});
  Sprite* soupBowl = addWaiting("FMV_tt_soup.png", {313, 375});
  soupSpoon = addWaiting("FMV_tt_soup_spoon_1.png", {299, 393});
  apple = addWaiting("FMV_tt_apple.png", {360, 288});
  banana = addWaiting("FMV_tt_banana_panel.png", {413, 327});
  addGlass();
  // The glass's shadow, juice and straw are its children and move with it. The spoon, apple and
  // banana held in the hand are left out, since the table's slides must not move them.
  table = {sideTable, thermos, soupBowl, soupSpoon, apple, banana, glass};

  spoonInHand = scene.addSprite("FMV_tt_soup_spoon_2.png", kOutOfSight);
  // A child of the spoon, so it follows the spoon but can fade without it.
  spoonSoup = spoonInHand->addSprite("FMV_tt_spoon_soup.png", {62, 19});
  appleInHand = scene.addSprite("FMV_tt_apple_eating.png", kOutOfSight, kHidden);
  bananaInHand = scene.addSprite("FMV_tt_open_banana_2.png", kOutOfSight, kHidden);
}

Sprite* Meal::addWaiting(const char* picture, Vec2 place) {
  return scene.addSprite(picture, place + kLongSlide);
}

void Meal::addGlass() {
  glass = addWaiting("FMV_g_back_glass.png", {501, 350});
  const Vec2 centre = glass->size().centre();
  // A sprite of its own, so that offerJuice() can hide it while the glass is off the table.
  glassShadow = glass->addSprite("FMV_g_shadow_glass.png", centre, {.z = -1});
  juice = addLevel(*glass, "FMV_g_juice_glass.png", centre);
  juice->setPercentage(100);
  glass->addSprite("FMV_g_straw_glass.png", centre);
  glass->addSprite("FMV_g_front_glass.png", centre);
}

void Meal::slideIn() { slide("tool_come.mp3", -kLongSlide); }

void Meal::slideOut() { slide("tool_back.mp3", kLongSlide); }

// Unlike the kitchen's slides, this leaves hidden what has been eaten.
void Meal::slide(const char* sound, Vec2 offset) {
  playSound(sound);
  for (Node* thing : table) thing->run(slideBy(offset));
}

void Meal::offer(Food wish) {
  switch (wish) {
    case Food::Soup: return offerSoup();
    case Food::Apple: return offerFruit(apple, appleInHand, {375, 240});
    case Food::Banana: return offerFruit(banana, bananaInHand, {421, 293});
    case Food::Juice: return offerJuice();
  }
}

// The sensor sits on the part that goes into the mouth.
void Meal::offerToMouth(Vec2 hint, Vec2 sensorOffset, Carry carry) {
  // The caller's carry says what is picked up and what the drop does. The sensor and target are
  // filled in here, so that each food is judged by the same sensor against the same mouth.
  carry.rider = {scene.toolSensor, sensorOffset};
  carry.probe = scene.toolSensor;
  carry.target = scene.dropTarget;
  scene.offerCarry({hint, Vec2{491, 560}}, std::move(carry));
}

// Comes round once for each spoonful. Feeding fades the soup out of the spoon, so picking the
// spoon up has to make it opaque again.
void Meal::offerSoup() {
  offerToMouth({313, 369}, {60, -20},
               {.item = soupSpoon,
                .tool = spoonInHand,
                .grip = {33, -5},
                .onPick = [this] { spoonSoup->setOpacity(255); },
                .onDrop = [this] { feedSpoonful(); }});
}

// The fruit shrinks to nothing at the mouth and there is no putBack(), so its place on the table
// stays empty. The spoon and the glass do go back.
void Meal::offerFruit(Sprite* fruit, Sprite* inHand, Vec2 hint) {
  const auto eat = [this, inHand] {
    inHand->run(swallow(scene.dropTarget->position(), "eating.mp3", sequence(scaleTo(1, 0), delay(1))));
    scene.grantWishAfter(2.1f);
  };
  offerToMouth(hint, {}, {.item = fruit, .tool = inHand, .onDrop = eat});
}

void Meal::offerJuice() {
  offerToMouth({524, 300}, {-7, 69}, {.item = glass, .hides = {glassShadow}, .onDrop = [this] { drink(); }});
}

// The food hops to `place`, and he chews or drinks for as long as `meanwhile` lasts.
Action Meal::swallow(Vec2 place, const char* sound, Action meanwhile) {
  // The sound starts only after the hop. Its id is kept in the scene because `end` runs later and
  // reads it then to stop the same loop.
  const auto begin = [this, sound] {
    scene.loopSoundId = audio().loop(sound);
    scene.boy->play("Hand_ani_Talk");
  };
  const auto end = [this] {
    audio().stop(scene.loopSoundId);
    scene.boy->play("Normal");
  };
  return sequence(hopTo(place), begin, std::move(meanwhile), end);
}

void Meal::feedSpoonful() {
  spoonInHand->run(swallow({450, 580}, "drinkVelmo.mp3", delay(1.5f)), [this] { scene.putBack(); });
  // Fades over the same 1.5 seconds that the swallowing lasts, once the hop is over.
  spoonSoup->run(delay(kHopSeconds), fadeOut(1.5f));
  // The count goes 1, 2, 3: the first two drops offer the spoon again after 2.1 seconds, and the
  // third ends the soup.
  if (++spoonfuls == kSpoonfuls) return scene.grantWishAfter(2.1f);
  scene.run(delay(2.1f), [this] { offerSoup(); });
}

void Meal::drink() {
  glass->run(swallow({501, 491}, "drinking.mp3", delay(2)), [this] { scene.putBack(); });
  // The level falls from 100 to 0 in the two seconds of drinking, so the glass is empty when it is
  // put back.
  juice->run(delay(kHopSeconds), progressTo(2, 0));
  scene.grantWishAfter(2.6f);
}

}  // namespace quillmere::cooking
