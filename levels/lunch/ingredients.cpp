/*
 * Pours the ingredients into the blender jar, one after the other. A press on the due thumbnail
 * swaps it for a tool sprite, which follows the finger until it overlaps the drop target; a
 * release before that sends it home. On contact the handler for that ingredient starts its stream
 * and calls pour(), which times the rest and moves on to the next ingredient, or to closing the
 * jar after the last. The counter `dueNumber` picks both the pair in `onTray` and the row in
 * `kPours`, so these two must keep the same order.
 */
#include "levels/lunch/ingredients.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

// Times are seconds from the moment when the tool reaches the jar.
struct Pour {
  // LunchView picks the drag handler by this step, so a row must carry the step of its own tool.
  Step held;
  Vec2 toolAt;
  float tilt;
  // The tool is home 0.5 s after `leavesAt`, and `unlocksAt` must lie beyond that: the fruit
  // leaves at 2.5, is home at 3 and touches return at 3.1.
  float fillsUntil, streamsUntil, leavesAt, unlocksAt;
};
constexpr Pour kFruit{.held = Step::FruitHeld,
                      .toolAt = {329, 736},
                      .tilt = 50,
                      .fillsUntil = 2,
                      .streamsUntil = 2,
                      .leavesAt = 2.5f,
                      .unlocksAt = 3.1f};
constexpr Pour kMilk{.held = Step::MilkHeld,
                     .toolAt = {295, 700},
                     .tilt = 70,
                     .fillsUntil = 3,
                     .streamsUntil = 3.5f,
                     .leavesAt = 3.5f,
                     .unlocksAt = 4.1f};
constexpr Pour kSugar{.held = Step::SugarHeld,
                      .toolAt = {450, 703},
                      .tilt = -70,
                      .fillsUntil = 1.65f,
                      .streamsUntil = 1.65f,
                      .leavesAt = 1.65f,
                      .unlocksAt = 2.35f};
constexpr Numbered<Pour, 3> kPours{{kFruit, kMilk, kSugar}};

}  // namespace

// The blender must be built first, because the position of its jar front is read here.
void Ingredients::build() {
  // Tray and thumbnails start `kDown` away from their places; slideTray() moves them together.
  ingredientTray = scene.addSprite("LunchV_smoothie_making_popup_penal.png", Vec2{384, 125.417f} + kDown);
  const auto addThumb = [this](const char* picture, float x) {
    return scene.addSprite(picture, Vec2{x, 126.818f} + kDown);
  };
  bowlThumb = addThumb("LunchV_smoothie_bowl_3_1.png", 215.206f);
  Sprite* milkThumb = addThumb("LunchV_milk_bottle_thumb_01.png", 391.982f);
  Sprite* sugarThumb = addThumb("LunchV_sugar_thumb_01.png", 568.758f);

  Sprite* bowlTool = scene.addSprite("LunchV_big_bowl_back.png", parkPos);
  bowlToolFruit = bowlTool->addSprite("LunchV_1_big_bowl_01.png", {89, 66});
  // Added after the fruit, so that the fruit lies between the back and the front of the bowl.
  bowlTool->addSprite("LunchV_big_bowl_up.png", bowlToolFruit->size().centre());
  Sprite* milkTool = scene.addSprite("LunchV_milk_bottle_use.png", parkPos);
  Sprite* sugarTool = scene.addSprite("LunchV_sugar_use.png", parkPos);
  onTray = {{{bowlThumb, bowlTool}, {milkThumb, milkTool}, {sugarThumb, sugarTool}}};

  // The fruit falls unseen from the start, so that it is in full flow when the bowl tips.
  for (int i : fruitPourParticles.numbers()) {
    fruitPourParticles[i] = addStream(scene, format("MS_Item_%d_particle.plist", i), {384, 692});
    fruitPourParticles[i]->restart();
    fruitPourParticles[i]->setVisible(false);
  }
  milkParticle = addStream(scene, "milk.plist", {394, 720});
  sugarParticle = addStream(scene, "Cornflour.plist", {387, 667});
  jarFrontCopy =
      scene.addSprite("LunchV_mixture_up.png", scene.blender.jarFront->position(), {.visible = false});
}

// Thumbnail and tool are built with pictures of different flavours, 3 and 1, and match only after
// this call.
void Ingredients::setFlavour(int flavour) {
  bowlThumb->setPicture(format("LunchV_smoothie_bowl_%d_1.png", flavour));
  bowlToolFruit->setPicture(format("LunchV_%d_big_bowl_01.png", flavour));
}

// The tools are left out, since pick() places them at the thumbnail's position.
void Ingredients::slideTray(Vec2 offset, float wait) {
  std::vector<Node*> tray{ingredientTray};
  for (const Ingredient& ingredient : onTray) tray.push_back(ingredient.thumb);
  slideTogether(tray, offset, wait);
}

Action Ingredients::hint() { return scene.dragHint(due().thumb, scene.dropTarget); }

void Ingredients::pick() {
  const auto [thumb, tool] = due();
  // Only the due thumbnail is tested, so a press on another one changes nothing.
  if (!scene.pickUp(thumb, kPours[dueNumber].held)) return;
  thumb->setVisible(false);
  // pickUp() has just stored the thumbnail's position as `homePos`, so the tool appears exactly in
  // its place.
  tool->setPosition(scene.homePos);
  tool->setVisible(true);
}

void Ingredients::release() {
  scene.releaseStandIn(due().tool, {due().thumb}, Step::PickIngredient);
  // The hint waits for the 0.5 s flight home. `dueNumber` is unchanged, so it shows the same
  // ingredient again.
  scene.busyAnchor->run(delay(0.5f), hint());
}

bool Ingredients::carryToJar() { return scene.carryOnto(due().tool, scene.dropTarget); }

void Ingredients::Tool6_Action() {
  // This runs on every move of the drag. Once the jar is reached, pour() changes the step, so the
  // lines below run once.
  if (!carryToJar()) return;
  const int flavour = scene.blender.flavour;
  fruitPourParticles[flavour]->run(show(), delay(kFruit.streamsUntil), hide());
  bowlToolFruit->run(scaleTo(kFruit.fillsUntil, 0));
  scene.blender.takeFruit(kFruit.fillsUntil);
  pour(format("LunchV_smoothie_bowl_%d_2.png", flavour));
}

void Ingredients::Tool7_Action() {
  if (!carryToJar()) return;
  flowFor(milkParticle, kMilk.streamsUntil);
  scene.blender.takeMilk(kMilk.fillsUntil);
  pour("LunchV_milk_bottle_thumb_02.png");
}

void Ingredients::Tool8_Action() {
  if (!carryToJar()) return;
  playSound("pour_seeds.mp3");
  flowFor(sugarParticle, kSugar.streamsUntil);
  pour("LunchV_sugar_thumb_02.png");
}

void Ingredients::pour(const std::string& emptyThumb) {
  // Taken before `dueNumber` goes up, so that all the timing below belongs to the ingredient being
  // poured.
  const auto [thumb, tool] = due();
  const Pour& plan = kPours[dueNumber];
  const float homeAt = plan.leavesAt + 0.5f;

  Sprite* jarFront = scene.blender.jarFront;
  // The jar front and its copy change places for as long as the jar fills, which puts the streams
  // behind the glass; the burst follows when they change back.
  jarFront->run(hide(), delay(plan.fillsUntil), show());
  jarFrontCopy->run(show(), delay(plan.fillsUntil), hide(), scene.burstAt(jarFront));
  tool->setPosition(plan.toolAt);
  tool->setRotation(plan.tilt);
  // The tool turns upright at once, flies for 0.5 s and hides just as the thumbnail, now with its
  // empty picture, reappears at `homeAt`.
  tool->run(delay(plan.leavesAt), rotateTo(0, 0), moveTo(0.5f, scene.homePos), hide());
  thumb->setPicture(emptyThumb);
  thumb->run(delay(homeAt), show());
  scene.touchmanage.after(plan.unlocksAt);

  if (dueNumber < onTray.count) {
    // Raised before hint() is called, so that the hint points at the next thumbnail: after the
    // fruit, 1 becomes 2 and the milk is shown.
    ++dueNumber;
    scene.busyAnchor->run(delay(homeAt), hint());
    // The step changes at once, so lifting the finger no longer counts as a release; the lock from
    // pick() holds off new presses until `unlocksAt`.
    scene.stepNo = Step::PickIngredient;
  } else {
    scene.busyAnchor->run(delay(homeAt), scene.tapHint(scene.blender.jarLid));
    scene.stepNo = Step::CloseJar;
  }
}

}  // namespace quillmere::lunch
