/*
 * Plays the meal as a loop of wishes. After the entrance, `thinking_popup_method` takes the next
 * food from `random_food`, shows it in the bubble and has the meal offer it; `grantWishAfter`
 * gives the praise, clears the bubble and calls it again. `wishCount` carries the progress, and
 * once it equals the number of foods the loop leads to the ending instead.
 */
#include "levels/cooking/eating_view.h"

#include "levels/cooking/cook.h"
#include "toolkit/shuffle.h"

namespace quillmere::cooking {
namespace {

constexpr Numbered<const char*, Meal::kFoods> kWishPictures{
    {"FMV_av_soup.png", "FMV_av_apple.png", "FMV_av_banana.png", "FMV_av_juice.png"}};

Action swell() { return sequence(show(), scaleTo(0.2f, 1, Ease::BackOut)); }

}  // namespace

void Eating_View::init() {
  beginScene(coin_panal_Eating_View, "FMV_av_bg.png");
  addBoy();
  thoughtBubble = addThought("FMV_av_thinking_popup.png");
  for (int food : wishPictures.numbers()) wishPictures[food] = addThought(kWishPictures[food]);
  dropTarget = addMarker(*this, {486, 576}, 2);
  girl = addCook(*this, {-403, 59});
  girl->setSkew(kTurnedRound);
  bagBack = addSprite("FMV_tt_bag_back.png", {-500, 305});
  bagFront = addSprite("FMV_tt_bag_front.png", {-500, 305});
  addSprite("FMV_av_blanket_2.png", kScreenCentre);
  meal.build();

  random_food = generate_random(Meal::kFoods);
  int place = 0;
  for (int food : random_food) logDebug(format("random_food[%d]--->%d", ++place, food));

  // The girl sets off at 0.5 seconds and walks for 2, so the food comes at 2.6, just after she has
  // stopped, and the first wish at 3.7.
  run(
      delay(0.5f), [this] { walkIn(); }, delay(2.1f), [this] { meal.slideIn(); }, delay(kSlideSeconds),
      [this] { thinking_popup_method(); });
}

void Eating_View::addBoy() {
  boy = addSkeleton("Boy_Makeover.json", "Boy_Makeover.atlas", {508, 48}, {.scale = 0.48f});
  boy->setTimeScale(0.5f);
  boy->play("Normal");
  boy->hideSlots({"right_hand 2", "Beard-Trimmer", "Beard-Razor", "face nask", "Goggles", "foam_"});
  for (int pimple = 1; pimple <= 3; ++pimple) {
    boy->hideSlots({format("PImple-%d", pimple), format("pimple-%d cream", pimple),
                    format("Pimple Creamuse-%d", pimple)});
  }
}

// It grows from the corner beside his head.
Sprite* Eating_View::addThought(const char* picture) {
  // Scale 0 is the starting point for `swell`. The bubble and the food pictures share this place,
  // so one picture must be hidden before the next is shown.
  Sprite* thought = addSprite(picture, {450, 793}, {.scale = 0, .anchor = Vec2{1, 0}, .visible = false});
  thought->setFlippedX(true);
  return thought;
}

void Eating_View::walkIn() {
  walkBy(girl, kShortSlide);
  for (Sprite* bag : {bagBack, bagFront}) bag->run(moveBy(kWalkSeconds, kShortSlide));
}

void Eating_View::thinking_popup_method() {
  if (wishCount == Meal::kFoods) {
    run(
        delay(0.5f), [this] { meal.slideOut(); }, delay(1.3f), [this] { ViewCompleteParticle(); });
    return;
  }
  const int wish = random_food[static_cast<size_t>(wishCount++)];
  thoughtBubble->run(swell(), sound("Entry_SFX.mp3"));
  wishPictures[wish]->run(delay(0.2f), swell());
  // By now the picture has finished growing: it waits 0.2 seconds and swells for another 0.2.
  run(delay(0.5f), [this, wish] { meal.offer(static_cast<Food>(wish)); });
}

void Eating_View::grantWishAfter(float wait) {
  run(
      delay(wait), praiseAt(dropTarget->position()), [this] { forgetWish(); }, delay(0.8f),
      [this] { thinking_popup_method(); });
}

// Hiding alone is not enough: the scale must go back to 0 so that the bubble can grow again for
// the next wish. Clearing all the pictures saves keeping track of which one was shown.
void Eating_View::forgetWish() {
  const Action vanish = sequence(hide(), scaleTo(0, 0));
  thoughtBubble->run(vanish);
  for (Sprite* picture : wishPictures) picture->run(vanish);
}

void Eating_View::ViewCompleteParticle() {
  addEndParticle(*this, 101)->restart();
  playSound("cheer.mp3");
  boy->play("Happy");
  coin_panal_Eating_View->Enter_Next_Btn();
}

}  // namespace quillmere::cooking
