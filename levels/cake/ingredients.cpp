/*
 * Brings six ingredients to the table one at a time and tips them into the bowl. The table
 * kIngredients holds what differs between them, so the methods are shared and are told the phase;
 * salt and butter alone get special treatment. bringIn() slides a prop in and offers it for
 * carrying, the drop calls pour(), and pour() hands the tilting to the scene while leaveTrace()
 * changes the bowl alongside. tools, filled by build(), must hold a phase before it is brought in.
 */
#include "levels/cake/ingredients.h"

#include <algorithm>

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

struct Ingredient {
  struct Stream {
    const char* file = nullptr;
    // In scene coordinates, except for salt, whose stream is a child of the shaker and is placed
    // relative to it.
    Vec2 source;
    const char* sound = nullptr;
  };

  Phase phase;
  const char* picture;
  const char* shadow;
  Vec2 home;
  float lift;
  Vec2 pourPoint;
  float angle;
  float hold;  // Seconds for which it stays tipped.
  float rest;  // Seconds at home before it leaves.
  // Left empty for butter, which falls in pieces. Without a file build() makes no stream, and the
  // pointer in Tool stays null.
  Stream stream = {};
};

// clang-format off
constexpr Ingredient kIngredients[] = {
    {.phase = Phase::Powder, .picture = "QMCM_baking_powder.png", .shadow = "QMCM_baking_powder_shadow.png",
     .home = {610, 400}, .lift = 100, .pourPoint = {322, 692}, .angle = -70, .hold = 2, .rest = 0.2f,
     .stream = {"QMCM_PowderParticle.plist", {222, 663}, "sauce_pour.mp3"}},
    {.phase = Phase::Butter, .picture = "QMCM_butter_plate.png", .shadow = "QMCM_butter_plate_shadow.png",
     .home = {580, 350}, .lift = 50, .pourPoint = {295, 575}, .angle = -45, .hold = 0.7f, .rest = 0.2f},
    {.phase = Phase::Milk, .picture = "QMCM_milk.png", .shadow = "QMCM_milk_shadow.png",
     .home = {600, 425}, .lift = 100, .pourPoint = {369, 645}, .angle = -80, .hold = 2, .rest = 0.3f,
     .stream = {"QMCM_MilkParticleV4.plist", {262, 653}, "pouring-milk.mp3"}},
    {.phase = Phase::Salt, .picture = "QMCM_Salt.png", .shadow = "QMCM_Salt_shadow.png",
     .home = {605, 380}, .lift = 80, .pourPoint = {310, 617}, .angle = -140, .hold = 3, .rest = 0.2f,
     .stream = {"QMFM_SaltParticleV4.plist", {96, 128}, "SaltSound.mp3"}},
    {.phase = Phase::Sugar, .picture = "QMCM_sugar.png", .shadow = "QMCM_sugar_shadow.png",
     .home = {600, 400}, .lift = 75, .pourPoint = {290, 640}, .angle = -80, .hold = 2, .rest = 0.3f,
     .stream = {"QMCM_SugarParticleV4.plist", {220, 610}, "sauce_pour.mp3"}},
    {.phase = Phase::Vanilla, .picture = "QMCM_QMCM_Vanilla_essence.png",
     .shadow = "QMCM_QMCM_Vanilla_essence_shadow.png",
     .home = {605, 415}, .lift = 55, .pourPoint = {340, 667}, .angle = -117, .hold = 1.5f, .rest = 0.3f,
     .stream = {"QMCM_VanillaParticleV4.plist", {262, 622}, "spoon_stir.mp3"}},
};
// clang-format on

constexpr Numbered<Vec2, 3> kButtersOnThePlate{{{147, 94}, {237, 94}, {198, 70}}};
// Scene coordinates, chosen for the plate as it hangs tipped at its pour point; the flying butters
// also get the plate's angle.
constexpr Numbered<Vec2, 3> kButtersLeavingThePlate{{{261, 673}, {324, 738}, {313, 692}}};

// The phase must have a row in the table, as there is no fallback for one that is not found.
// Phase::Eggs, for one, has none.
const Ingredient& ingredientOf(Phase phase) {
  return *std::ranges::find(kIngredients, phase, &Ingredient::phase);
}

// The shaker does not hold still, so its stream is its child, turned to fall straight once it is tipped.
ParticleSystem* addShakenStream(Sprite& shaker, const Ingredient& salt) {
  ParticleSystem* stream = addStream(shaker, salt.stream.file, salt.stream.source);
  stream->setGrouped(true);
  // The shaker tips by -140 degrees and the stream is turned by 140, which cancel out.
  stream->setRotation(-salt.angle);
  return stream;
}

// One shake a second.
Action shake(const Ingredient& salt) {
  // The hold of 3 s gives three shakes of 0.5 + 0.5 s. A fraction would be dropped: 2.5 would
  // shake only twice.
  return repeat(static_cast<int>(salt.hold),
                sequence(moveTo(0.5f, salt.pourPoint + Vec2{15, 15}), moveTo(0.5f, salt.pourPoint)));
}

}  // namespace

void Ingredients::build() {
  for (const Ingredient& ingredient : kIngredients) {
    Tool& tool = tools[ingredient.phase];
    // Built 1000 to the right of its home, which is the distance that comeFrom(kOffRight) covers
    // in bringIn().
    tool.prop = addProp(scene, ingredient.picture, ingredient.shadow, ingredient.home + kOffRight);
    if (ingredient.phase == Phase::Salt) {
      tool.stream = addShakenStream(*tool.prop.sprite, ingredient);
    } else if (ingredient.stream.file) {
      tool.stream = addStream(scene, ingredient.stream.file, ingredient.stream.source);
    }
  }
  // Has to follow the loop, because butterPlate() looks the plate up in tools.
  addButters();
}

void Ingredients::addButters() {
  const float tipped = ingredientOf(Phase::Butter).angle;
  for (int i : plateButters.numbers()) {
    plateButters[i] = butterPlate()->addSprite("QMCM_butter.png", kButtersOnThePlate[i]);
    flyingButters[i] = scene.addSprite("QMCM_butter.png", kButtersLeavingThePlate[i],
                                       {.rotation = tipped, .visible = false});
  }
}

void Ingredients::bringIn(Phase phase) {
  const Prop prop = tools.at(phase).prop;
  // The prop is offered only once it has arrived, so it cannot be picked up during the slide.
  prop.sprite->run(comeFrom(kOffRight), [this, phase, prop] {
    scene.carrying.offer(
        {.prop = prop, .lift = ingredientOf(phase).lift, .onDrop = [this, phase] { pour(phase); }});
  });
}

void Ingredients::pour(Phase phase) {
  const Ingredient& ingredient = ingredientOf(phase);
  const Tool& tool = tools.at(phase);
  const bool shaken = phase == Phase::Salt;
  // A shaken tool moves while it is tipped and the others just wait, but both last for hold
  // seconds. ToolOut is passed along as the action that follows the pouring.
  scene.carrying.pour({.point = ingredient.pourPoint,
                       .angle = ingredient.angle,
                       .whileTipped = shaken ? shake(ingredient) : delay(ingredient.hold),
                       .burstAt = shaken ? scene.dropTarget->position() : kBowlHome,
                       .stream = tool.stream,
                       .sound = ingredient.stream.sound},
                      scene.ToolOut(phase, ingredient.rest));
  leaveTrace(phase);
}

// Runs from the moment of the drop, so the delays leave time for the prop to reach the bowl and
// tip. Powder fades in from 1.2 s to 3 s, and milk grows from 1 s to 3 s. Salt and sugar leave
// nothing to see and fall to the default.
void Ingredients::leaveTrace(Phase phase) {
  const MixingBowl& bowl = scene.bowl;
  switch (phase) {
    case Phase::Powder: bowl.bowlPowder->run(delay(1.2f), fadeIn(1.8f)); break;
    case Phase::Butter: tumbleButters(); break;
    case Phase::Milk: bowl.bowlMilk->run(delay(1), scaleTo(2, 1)); break;
    case Phase::Vanilla: bowl.bowlVanilla->run(delay(1), scaleTo(1.5f, 1)); break;
    default: break;
  }
}

// Every piece of butter exists three times: on the plate, in flight and in the bowl. The flying
// one appears as the one on the plate is hidden, and on landing gives way to the one in the bowl.
// The pieces leave after 1, 1.2 and 1.4 s and fly for 0.3 s, so the first has landed before the
// second starts.
void Ingredients::tumbleButters() {
  for (int i : flyingButters.numbers()) {
    Sprite* onThePlate = plateButters[i];
    Sprite* inTheBowl = scene.bowl.bowlButters[i];
    // The butter's place is relative to the bowl, while the flying piece is a child of the scene.
    const Vec2 landing = scene.bowl.prop.sprite->toParent().apply(inTheBowl->position());
    flyingButters[i]->run(
        delay(0.8f + 0.2f * i), show(), [onThePlate] { onThePlate->setVisible(false); },
        sound("jump_once.mp3"), spawn(jumpTo(0.3f, landing, 50), rotateBy(0.3f, 360)), hide(),
        [inTheBowl] { inTheBowl->setVisible(true); });
  }
}

}  // namespace quillmere::cake
