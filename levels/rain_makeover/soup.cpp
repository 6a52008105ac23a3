/*
 * Feeds the girl soup with a spoon that the child drags between two targets. `filled` chooses what
 * an arrival means: the first, at the bowl, fills the spoon and moves the target to her mouth;
 * later ones there are sips. The spoon refills itself after the first two sips, so `filled` stays
 * true. The third sip closes the pop-up, rolls away the tray's first page and then opens the
 * towel's activity.
 */
#include "levels/rain_makeover/soup.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

struct Dish {
  const char* picture;
  Vec2 place;
};

constexpr const char* kEmptySpoon = "QOX_SoupSpoon_use_1.png";
constexpr const char* kFullSpoon = "QOX_SoupSpoon_use_2.png";
constexpr Numbered<Dish, 4> kDishes{{{"QOX_SoupBowl_back.png", {521, 163}},
                                     {"QOX_Soup.png", {520, 161}},
                                     {"QOX_SoupBowl_up.png", {521, 163}},
                                     {kEmptySpoon, {566, 108}}}};
constexpr Vec2 kSlide{500, 0};

constexpr Vec2 kSoupTarget{520, 203}, kMouthTarget{326, 394};
constexpr float kTargetScale = 0.7f;
constexpr Vec2 kSpoonInSoup{566, 214}, kSpoonAtMouth{375, 405};
constexpr int kSips = 3;

// Each rock takes 0.6 s, and `afterEach` runs after either one, so the sound of the last sip is
// played twice.
Action rockTwice(Action afterEach = delay(0)) {
  return repeat(2, sequence(rotateTo(0.3f, -3), rotateTo(0.3f, 3), std::move(afterEach)));
}

}  // namespace

void Soup::build() {
  for (int k : dishes.numbers()) {
    dishes[k] = scene.addSprite(kDishes[k].picture, kDishes[k].place + kSlide);
    dishes[k]->setGlobalZ(kForemost);
  }
  soupSpoon = dishes[dishes.count];
}

void Soup::open() {
  scene.bringToFront(scene.face.closeUpLayer);
  scene.openPopUp(scene.face.closeUpLayer);
  for (Sprite* dish : dishes) dish->run(delay(0.5f), moveBy(0.5f, -kSlide, Ease::BackOut));
  scene.placeTarget(kSoupTarget, kTargetScale);
  hint(1);
  scene.touchmanage.after(1);
  scene.stepNo = Step::PickSpoon;
}

void Soup::hint(float wait) {
  if (filled)
    scene.hintHand->OneWayHandMove({579, 194}, {337, 377}, wait);
  else
    scene.hintHand->OneWayHandMove({526, 77}, {530, 199}, wait);
}

void Soup::pickSpoon() { scene.pickUp(soupSpoon, Step::SpoonHeld); }

void Soup::soupSpoonTool() {
  if (!scene.carry(soupSpoon)->overlaps(scene.dropTarget)) return;
  // The spoon stops counting as held before it moves by itself, and can be picked again for the
  // next trip.
  scene.stepNo = Step::PickSpoon;
  if (filled)
    sip();
  else
    fill();
}

void Soup::releaseSpoon() {
  scene.release(soupSpoon, soupSpoon, Step::PickSpoon);
  hint(0.5f);
}

void Soup::fill() {
  filled = true;
  scene.placeTarget(kMouthTarget, kTargetScale);
  soupSpoon->run(
      jumpTo(0.5f, kSpoonInSoup, 110), rockTwice(), picture(kFullSpoon), sound("spoon_pickup_cake 2.mp3"),
      [this] { scene.toolEndParticle(soupSpoon->position()); }, rotateTo(0.3f, 0));
  hint(2);
  scene.touchmanage.after(2);
}

void Soup::sip() {
  const bool last = ++sips == kSips;
  const Action feed =
      sequence(jumpTo(0.5f, kSpoonAtMouth, 110), last ? rockTwice(sound("Drink Sip-1.mp3")) : rockTwice(),
               rotateTo(0, 0), picture(kEmptySpoon), scene.goHome());
  if (last) {
    soupSpoon->run(feed, [this] { close(); });
    scene.stepNo = Step::Nothing;
    return;
  }
  // Sips 1 and 2 go on to a refill at home; sip 3 equals `kSips` and has returned above.
  soupSpoon->run(feed, rockTwice(), picture(kFullSpoon), rotateTo(0.3f, 0));
  hint(3.9f);
  scene.touchmanage.after(3.9f);
}

void Soup::close() {
  scene.toolEndParticle(kMouthTarget);
  for (int k : dishes.numbers())
    dishes[k]->run(delay(0.2f), moveTo(0.5f, kDishes[k].place + kSlide, Ease::BackIn));
  // The towel is on the tray's second page, so `movingOnFrom` would light a tool that is still off
  // the screen. The soup is just darkened, and the towel waits 3 s more while the first page
  // leaves.
  scene.closePopUp(scene.face.closeUpLayer, 0.7f, 1,
                   sequence([this] { scene.tray.darken(kSoup); }, delay(3), [this] { scene.towel.open(); }));
  scene.tray.slideOut(kFirstPage, 1.3f);
}

}  // namespace quillmere::rain_makeover
