/*
 * Has four fruits cut with one knife, a banana and then three round ones, and brings in the filled
 * bowl. The count fruitsCut drives it: 0 means the banana, 1 to 3 index roundFruits, and 4 means
 * done. bringIn shows a fruit and hints at the knife, pickKnife and releaseKnife follow the
 * finger, and Tool4_Action starts the cut when the knife reaches the fruit. The cut plays by
 * itself and ends in bringInNext, which closes the loop.
 */
#include "levels/lunch/fruit_bowl.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Numbered<Vec2, 6> kStagePlaces{{{398.582f, 296.506f},
                                          {406.451f, 305.359f},
                                          {417.271f, 308.31f},
                                          {437.928f, 309.293f},
                                          {457.601f, 309.293f},
                                          {471.372f, 304.375f}}};

struct BananaCut {
  Vec2 from, to;  // The knife's stroke.
  float tilt;
  Vec2 slice;
};
// Cut i turns banana stage i into stage i + 1 and shows slice i, so five cuts need six stages.
constexpr Numbered<BananaCut, 5> kBananaCuts{{
    {{390.77f, 318.856f}, {407.176f, 285.181f}, 0, {308.543f, 267.052f}},
    {{404.586f, 342.17f}, {434.808f, 298.133f}, 0, {329.523f, 283.292f}},
    {{457.258f, 317.992f}, {457.258f, 271.365f}, 30, {359.395f, 302.965f}},
    {{501.295f, 314.539f}, {489.206f, 280}, 30, {396.986f, 316.249f}},
    {{527.199f, 309.358f}, {522.018f, 263.594f}, 30, {428.735f, 315.514f}},
}};

constexpr int kFruitCount = 4;

constexpr Vec2 kBowlPlace{283.383f, 173.895f};
constexpr Numbered<Vec2, 4> kPortionPlaces{
    {{283.383f, 227.364f}, {333.611f, 209.541f}, {228.294f, 211.161f}, {283.383f, 188.477f}}};

Action strokeTo(Vec2 end) { return sequence(sound("knife_cut.mp3"), moveTo(0.3f, end)); }

}  // namespace

void FruitBowl::build() {
  cuttingBoard = addWaiting("LunchV_wood.png", {384, 262.481f});
  for (int i : bananaStages.numbers()) {
    bananaStages[i] = addWaiting(format("LunchV_banana_0%d.png", i), kStagePlaces[i]);
    // The six stages lie ready together and only the first shows; the cuts then just switch
    // visibility.
    bananaStages[i]->setVisible(i == 1);
  }
  for (int i : bananaSlices.numbers())
    bananaSlices[i] = scene.addSprite("LunchV_banana_piece.png", kBananaCuts[i].slice, {.visible = false});
  const RoundFruit kiwi = addRoundFruit("LunchV_Kiwi_01.png", "LunchV_Kiwi_02.png", "LunchV_Kiwi_03.png");
  // The strawberry's left half is picture 03 and its right half 02, the reverse of the kiwi and
  // the pear.
  const RoundFruit strawberry =
      addRoundFruit("LunchV_Strwaberry_01.png", "LunchV_Strwaberry_03.png", "LunchV_Strwaberry_02.png");
  const RoundFruit pear = addRoundFruit("LunchV_Pear_01.png", "LunchV_Pear_02.png", "LunchV_Pear_03.png");
  roundFruits = {{kiwi, strawberry, pear}};
  knife = addWaiting("LunchV_knife.png", {221.975f, 131.241f});
  buildBowl();
}

// Puts a sprite kRight away from its place. A slide by kLeft brings it in, and for what leaves the
// board a second one takes it away.
Sprite* FruitBowl::addWaiting(const std::string& picture, Vec2 place) {
  return scene.addSprite(picture, place + kRight);
}

FruitBowl::RoundFruit FruitBowl::addRoundFruit(const char* whole, const char* left, const char* right) {
  return {.whole = addWaiting(whole, {384, 291.621f}),
          .left = scene.addSprite(left, {330.941f, 278.515f}, {.visible = false}),
          .right = scene.addSprite(right, {419.411f, 278.515f}, {.visible = false})};
}

// The portions are added between the bowl's back and front so that they appear inside it. Their
// later place in the bowl list does not matter, as that only serves to slide everything together.
void FruitBowl::buildBowl() {
  Sprite* bowlShadow = addWaiting("LunchV_frui_Bowl_shadow.png", kBowlPlace);
  Sprite* bowlBack = addWaiting("LunchV_frui_Bowl_back.png", kBowlPlace);
  for (int i : bowlPortions.numbers())
    bowlPortions[i] = addWaiting(format("LunchV_frui_Bowl_%d.png", i), kPortionPlaces[i]);
  Sprite* bowlFront = addWaiting("LunchV_frui_Bowl_up.png", kBowlPlace);
  bowl = {bowlShadow, bowlBack, bowlFront};
  bowl.insert(bowl.end(), bowlPortions.begin(), bowlPortions.end());
}

void FruitBowl::open() {
  if (!scene.acceptTap(scene.sidePanel.panelItems[kFruitBowlItem], Step::PickKnife)) return;
  scene.sidePanel.slideOut();
  std::vector<Node*> things{cuttingBoard, knife};
  things.insert(things.end(), bananaStages.begin(), bananaStages.end());
  scene.busyAnchor->run(delay(1), [=, this] { bringIn(things); });
}

void FruitBowl::bringIn(const std::vector<Node*>& things) {
  slideTogether(things, kLeft);
  scene.offerAfter(*scene.busyAnchor, 1, knifeHint());
}

const Sprite* FruitBowl::dueFruit() const {
  return fruitsCut == 0 ? bananaStages[1] : roundFruits[fruitsCut].whole;
}

Action FruitBowl::knifeHint() { return scene.dragHint(knife, dueFruit(), {10, 10}); }

void FruitBowl::pickKnife() { scene.pickUp(knife, Step::KnifeHeld); }

void FruitBowl::releaseKnife() {
  // Going back to PickKnife lets the knife be taken again after a miss.
  scene.release(knife, Step::PickKnife);
  scene.busyAnchor->run(delay(0.5f), knifeHint());
}

void FruitBowl::Tool4_Action() {
  if (!scene.carryOnto(knife, dueFruit())) return;
  if (fruitsCut == 0) {
    sliceBanana();
  } else {
    halve(roundFruits[fruitsCut]);
  }
  // Must follow the cut, since halve needs the old number. It does not wait for the animation, so
  // bringInNext already reads the new count: after the banana it is 1, the kiwi.
  ++fruitsCut;
  scene.stepNo = fruitsCut < kFruitCount ? Step::PickKnife : Step::OpenPizza;
}

void FruitBowl::sliceBanana() {
  std::vector<Action> strokes;
  for (int i : kBananaCuts.numbers()) {
    const BananaCut& stroke = kBananaCuts[i];
    // The first stroke needs no approach, because the knife is put at its start below. Strokes 2
    // to 5 first move and turn the knife, which makes nine moves of 0.3 s, or 2.7 s.
    if (i > 1) strokes.push_back(spawn(moveTo(0.3f, stroke.from), rotateTo(0.3f, stroke.tilt)));
    strokes.push_back(sequence(strokeTo(stroke.to), [this, i] {
      bananaStages[i]->setVisible(false);
      bananaStages[i + 1]->setVisible(true);
      bananaSlices[i]->setVisible(true);
    }));
  }
  strokes.push_back(scene.burstAt(bananaStages[1]));

  std::vector<Node*> leaving(bananaSlices.begin(), bananaSlices.end());
  // The last stage is the piece still lying there after cut 5, and it leaves with the slices.
  leaving.push_back(bananaStages[bananaStages.count]);
  knife->setPosition(kBananaCuts[1].from);
  cut(sequence(std::move(strokes)), std::move(leaving));
}

void FruitBowl::halve(const RoundFruit& fruit) {
  std::vector<Node*> leaving{fruit.left, fruit.right};
  // Compares addresses, so the fruit must be passed by reference from roundFruits itself. After
  // the last one, the pear, the board and knife leave too.
  if (&fruit == &roundFruits[roundFruits.count]) leaving.insert(leaving.end(), {cuttingBoard, knife});
  // Copies the three pointers, because the action runs after halve has returned.
  const auto fallApart = [fruit] {
    fruit.whole->setVisible(false);
    fruit.left->setVisible(true);
    fruit.right->setVisible(true);
  };
  knife->setPosition({436.691f, 331.16f});
  cut(sequence(strokeTo({448.877f, 272.26f}), fallApart, scene.burstAt(fruit.whole)), std::move(leaving));
}

void FruitBowl::cut(Action strokes, std::vector<Node*> leaving) {
  // Also turns the knife upright, as the banana's last strokes leave it tilted by 30.
  const Action goHome = spawn(moveTo(0.5f, scene.homePos), rotateTo(0.5f, 0));
  const auto clearBoard = [leaving = std::move(leaving)] { slideTogether(leaving, kLeft); };
  // The board is cleared only after the knife is home, and the last second gives the pieces time
  // to slide off before the next fruit comes.
  knife->run(delay(0.2f), std::move(strokes), goHome, delay(0.5f), clearBoard, delay(1),
             [this] { bringInNext(); });
}

void FruitBowl::bringInNext() {
  // Counts 1 to 3 bring the kiwi, strawberry and pear; at 4 the bowl comes instead and the panel
  // moves on to the pizza.
  if (fruitsCut < kFruitCount) return bringIn({roundFruits[fruitsCut].whole});
  slideTogether(bowl, kLeft);
  scene.busyAnchor->run(delay(1), [this] {
    scene.sidePanel.tickOff(kFruitBowlItem);
    scene.sidePanel.slideInOffering(kPizzaItem);
  });
}

}  // namespace quillmere::lunch
