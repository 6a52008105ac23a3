/*
 * Plays the smoothie's last step: an empty glass slides in, the blender's jar is offered to the
 * child, and dropping it on the glass starts the pour. build() has to run first, since it fills
 * the node lists that start() and fill() move. After the drop, fill() goes by timers alone: the
 * jar, the stream, the level in the glass and the scene each run their own sequence from the same
 * moment. The scene's sequence is the one that finishes the stage and leaves for the eating view.
 */
#include "levels/cooking/glass.h"

#include "app/leave.h"
#include "levels/cooking/eating_view.h"
#include "levels/cooking/fruit_making_view.h"

namespace quillmere::cooking {
namespace {

// The empty glass waits a short slide away from its place, so the opposite slide in start() lands
// it exactly on kPlace.
constexpr Vec2 kPlace{575, 513}, kWaitingPlace = kPlace + kShortSlide, kOnShow{384, 513};
constexpr float kJarScale = 0.75f;
constexpr const char* kJarBack = "FMV_back_part_bowl.png";
constexpr Pour::Stream juiceStream{.file = "FMV_juice_v4.plist", .spout = {329, 457}, .scale = 1.5f};

// Makes a full jar of its back wall, turned so that the spout faces the glass. Gives the smoothie in it.
Sprite* completeJar(Sprite* back, const char* smoothie) {
  // The smoothie is a layer of its own between the two walls, so the caller can fade it or shrink
  // it while the jar stays as it is.
  Sprite* liquid = back->addSprite(smoothie, {233, 307});
  Sprite* front = back->addSprite("FMV_front_part_bowl.png", back->size().centre());
  for (Sprite* layer : {back, liquid, front}) layer->setFlippedX(true);
  return liquid;
}

}  // namespace

void Glass::build() {
  glassTarget = addMarker(scene, kPlace, 3);
  Sprite* glass = scene.addSprite("FMV_glass_juice_7.png", kWaitingPlace);
  Sprite* glassBackDown = scene.addSprite("FMV_glass_juice_back_down.png", kWaitingPlace);
  // The hidden trimmings stand at kPlace from the start, since they do not slide in with the empty
  // glass.
  Sprite* glassBackUp = scene.addSprite("FMV_glass_juice_back_up.png", kPlace, kHidden);
  glassFill = addLevel(scene, "FMV_glass_juice_5.png", kPlace);
  Sprite* straw = scene.addSprite("FMV_straw.png", kPlace, kHidden);

  // Between the glass's back and its front, so that the stream runs into it.
  pourBowl.build(scene, kJarBack, {360, 595}, 60, kJarScale);
  pourLiquid = completeJar(pourBowl.tilted, "FMV_liquide_2.png");
  pourBowl.addStream(juiceStream);

  Sprite* glassFrontDown = scene.addSprite("FMV_glass_juice_front_down.png", kWaitingPlace);
  Sprite* glassFrontUp = scene.addSprite("FMV_glass_juice_front_up.png", kPlace, kHidden);
  emptyGlass = {glass, glassBackDown, glassFrontDown};
  trimmings = {glassBackUp, straw, glassFrontUp};

  // The scale is that of the pouring jar, so the size does not jump when one takes the other's
  // place.
  carryBowl = scene.addSprite(kJarBack, kOutOfSight, {.scale = kJarScale, .visible = false});
  carryLiquid = completeJar(carryBowl, "FMV_liquide_1.png");
}

void Glass::start() {
  ToolCome(emptyGlass, -kShortSlide);
  scene.run(delay(kSlideSeconds), [this] { offerJar(); });
}

// The child touches the jar on the blender, but carryBowl follows the finger. The drop is judged
// by the sensor riding on it, against the marker set at kPlace.
void Glass::offerJar() {
  const Blender& blender = scene.blender;
  scene.offerCarry({{333, 510}, Vec2{573, 517}},
                   {.item = blender.jarFront,
                    .tool = carryBowl,
                    .hides = {blender.jarBack, blender.jarLid, blender.smoothieInJar},
                    .rider = {scene.toolSensor},
                    .probe = scene.toolSensor,
                    .target = glassTarget,
                    .onDrop = [this] { fill(); }});
}

void Glass::fill() {
  // Runs on the carried jar once Pour has hidden it and the pouring is over. The smoothie is
  // scaled to 0 before the jar goes back, so that the jar returns empty.
  const auto returnEmpty = [this] {
    carryLiquid->setScale(0);
    // Putting the jar back shows all that was hidden with it.
    scene.blender.smoothieInJar->setScale(0);
    scene.putBack();
  };
  pourBowl.start(carryBowl, "milk_pour_sd.mp3", sequence(show(), returnEmpty));
  pourBowl.wobble();
  // The smoothie fades during the two seconds of the stream. The glass takes 2.5 seconds to fill,
  // so its level settles half a second after the stream has gone.
  pourLiquid->run(delay(kHopSeconds), fadeOut(Pour::kSeconds));
  glassFill->run(delay(kHopSeconds), progressTo(2.5f, 100));

  // The trimmings move too, hidden or not, so that they fit the glass whenever garnish() shows
  // them.
  for (const Nodes& parts : {emptyGlass, trimmings, Nodes{glassFill}})
    for (Node* part : parts) part->run(delay(3.8f), moveTo(1, kOnShow));
  // garnish() closes the stage before the panel slides in, since slideIn() ends by offering
  // whatever stage is then current. If that was Serve, the stage is now Done and no button is
  // offered.
  scene.run(
      delay(3.1f), scene.praiseAt(kPlace), [this] { garnish(); }, delay(kSlideSeconds),
      [this] { scene.stepPanel.slideIn(); }, delay(1.5f), [] { leaveFor<Eating_View>(); });
}

void Glass::garnish() {
  ToolOut(scene.blender.machine, -kLongSlide);
  for (Node* trimming : trimmings) trimming->setVisible(true);
  scene.stepPanel.finishStage();
}

}  // namespace quillmere::cooking
