#include "levels/lunch/blender.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Numbered<Vec2, 3> kGlassPlaces{{{221.162f, 603.662f}, {547.466f, 603.662f}, {387.94f, 411.505f}}};
constexpr Vec2 kJarPlace{401.365f, 534.469f}, kLiquidPlace{395, 509};

// Times are seconds from the moment when the tool reaches the jar.
struct Pour {
  Vec2 toolAt;
  float tilt;
  Vec2 streamAt;
  float fillsUntil, streamsUntil, leavesAt, unlocksAt;
};
constexpr Numbered<Pour, 3> kPours{{
    {.toolAt = {329, 736},
     .tilt = 50,
     .streamAt = {384, 692},
     .fillsUntil = 2,
     .streamsUntil = 2,
     .leavesAt = 2.5f,
     .unlocksAt = 3.1f},
    {.toolAt = {295, 700},
     .tilt = 70,
     .streamAt = {394, 720},
     .fillsUntil = 3,
     .streamsUntil = 3.5f,
     .leavesAt = 3.5f,
     .unlocksAt = 4.1f},
    {.toolAt = {450, 703},
     .tilt = -70,
     .streamAt = {387, 667},
     .fillsUntil = 1.65f,
     .streamsUntil = 1.65f,
     .leavesAt = 1.65f,
     .unlocksAt = 2.35f},
}};

std::string liquid(int flavour, int frame = 1) { return format("LunchV_%d_liquide_0%d.png", flavour, frame); }
std::string milk(int frame = 1) { return format("LunchV_milk_0%d.png", frame); }

Action slosh(std::vector<std::string> frames) { return repeat(3, animate(std::move(frames), 0.25f)); }

Action rattle() {
  return spawn(forever(scaleTo(0.1f, Vec2{1, 0.97f}), scaleTo(0.1f, 1)),
               forever(moveBy(0.1f, {-1, 0}), moveBy(0.2f, {2, 0}), moveBy(0.1f, {-1, 0})));
}

}  // namespace

void Blender::build() {
  glassPopup = scene.addPopUp("LunchV_smoothie_popup.png");
  for (int i : glassChoices.numbers())
    glassChoices[i] = glassPopup->addSprite(format("LunchV_%d_glass_popup.png", i), kGlassPlaces[i]);

  blenderPopup = scene.addPopUp("LunchV_smoothie_making_popup.png");
  blenderBase = blenderPopup->addSprite("LunchV_mixture.png", {384, 459.219f});
  jarBack = blenderPopup->addSprite("LunchV_mixture_back.png", kJarPlace);
  jarFruit = blenderPopup->addSprite("LunchV_1_big_bowl_02.png", {393, 458}, {.opacity = 0});
  jarFruit->setScale({0.8f, 1});
  jarMilk = blenderPopup->addSprite(milk(), kLiquidPlace, {.opacity = 0});
  jarLiquid = blenderPopup->addSprite(liquid(1), kLiquidPlace, {.opacity = 0});
  jarFront = blenderPopup->addSprite("LunchV_mixture_up.png", kJarPlace);
  jarLid = blenderPopup->addSprite("LunchV_mixture_top.png", {385.713f, 632.775f});
  blenderButton = blenderPopup->addSprite("LunchV_mixture_button.png", {390.611f, 383.75f});

  buildIngredients();
  streams = scene.addLayer();
  jarFrontCopy = scene.addSprite("LunchV_mixture_up.png", kJarPlace, {.visible = false});
}

void Blender::buildIngredients() {
  ingredientTray = scene.addSprite("LunchV_smoothie_making_popup_penal.png", Vec2{384, 125.417f} + kDown);
  const auto addThumb = [this](const char* picture, float x) {
    return scene.addSprite(picture, Vec2{x, 126.818f} + kDown);
  };
  ingredients[kFruit].thumb = addThumb("LunchV_smoothie_bowl_3_1.png", 215.206f);
  ingredients[kMilk].thumb = addThumb("LunchV_milk_bottle_thumb_01.png", 391.982f);
  ingredients[kSugar].thumb = addThumb("LunchV_sugar_thumb_01.png", 568.758f);

  Sprite* bowlTool = ingredients[kFruit].tool = scene.addSprite("LunchV_big_bowl_back.png", parkPos);
  bowlToolFruit = bowlTool->addSprite("LunchV_1_big_bowl_01.png", {89, 66});
  bowlTool->addSprite("LunchV_big_bowl_up.png", bowlToolFruit->size().centre());
  ingredients[kMilk].tool = scene.addSprite("LunchV_milk_bottle_use.png", parkPos);
  ingredients[kSugar].tool = scene.addSprite("LunchV_sugar_use.png", parkPos);
}

void Blender::open() {
  if (!scene.acceptTap(scene.sidePanel.panelItems[kSmoothieItem], Step::ChooseGlass)) return;
  scene.sidePanel.slideOut();
  glassPopup->run(popOpen());
  scene.touchmanage.after(0.6f);
}

void Blender::chooseGlass() {
  const int chosen = glassChoices.find([this](const Sprite* glass) { return scene.touched(glass); });
  if (!chosen) return;
  scene.acceptTap(glassChoices[chosen], Step::OpenJar);
  takeFlavour(chosen);
  scene.dropTarget->setPosition({388.493f, 637.757f});
  glassPopup->run(sound("open_the_popup.mp3"), scaleTo(0.5f, 0));
  blenderPopup->run(delay(0.5f), popOpen());
  scene.busyAnchor->run(delay(1), [this] {
    slideTray(kUp);
    scene.offerAfter(scene, 1, scene.tapHint(jarLid));
  });
}

void Blender::takeFlavour(int chosen) {
  flavour = chosen;
  ingredients[kFruit].thumb->setPicture(format("LunchV_smoothie_bowl_%d_1.png", flavour));
  bowlToolFruit->setPicture(format("LunchV_%d_big_bowl_01.png", flavour));
  jarFruit->setPicture(format("LunchV_%d_big_bowl_02.png", flavour));
  jarLiquid->setPicture(liquid(flavour));
}

void Blender::slideTray(Vec2 offset, float wait) {
  std::vector<Node*> tray{ingredientTray};
  for (const Ingredient& ingredient : ingredients) tray.push_back(ingredient.thumb);
  slideTogether(tray, offset, wait);
}

void Blender::tossLid(Vec2 to, Action hint) {
  jarLid->run(spawn(rotateBy(0.7f, 360), jumpTo(0.7f, to, 400)), jumpTo(0.5f, to, 70, 2));
  scene.busyAnchor->run(delay(0.7f), sound("jump.mp3"), delay(0.25f), sound("jump.mp3"));
  scene.offerAfter(scene, 2, std::move(hint));
}

Action Blender::ingredientHint() {
  return scene.dragHint(ingredients[dueIngredient].thumb, scene.dropTarget);
}

Action Blender::buttonHint() { return scene.tapHint(blenderButton, {20, -20}); }

void Blender::openJar() {
  if (scene.acceptTap(jarLid, Step::PickIngredient)) tossLid({228.482f, 432.248f}, ingredientHint());
}

void Blender::pickIngredient() {
  const auto [thumb, tool] = ingredients[dueIngredient];
  if (!scene.pickUp(thumb, Step::IngredientHeld)) return;
  thumb->setVisible(false);
  tool->setPosition(scene.homePos);
  tool->setVisible(true);
}

void Blender::releaseIngredient() {
  const auto [thumb, tool] = ingredients[dueIngredient];
  scene.releaseStandIn(tool, {thumb}, Step::PickIngredient);
  scene.busyAnchor->run(delay(0.5f), ingredientHint());
}

void Blender::dragIngredient() {
  const auto [thumb, tool] = ingredients[dueIngredient];
  if (!scene.carryOnto(tool, scene.dropTarget)) return;

  const Pour& pour = kPours[dueIngredient];
  jarFront->run(hide(), delay(pour.fillsUntil), show());
  jarFrontCopy->run(show(), delay(pour.fillsUntil), hide(), scene.burstAt(jarFront));
  tool->setPosition(pour.toolAt);
  tool->setRotation(pour.tilt);
  tool->run(delay(pour.leavesAt), rotateTo(0, 0), moveTo(0.5f, scene.homePos), hide());
  fillJar();

  const float homeAt = pour.leavesAt + 0.5f;
  const bool wasLast = dueIngredient++ == ingredients.count;
  thumb->run(delay(homeAt), show());
  scene.busyAnchor->run(delay(homeAt), wasLast ? scene.tapHint(jarLid) : ingredientHint());
  scene.touchmanage.after(pour.unlocksAt);
  scene.stepNo = wasLast ? Step::CloseJar : Step::PickIngredient;
}

// What is special to each ingredient.
void Blender::fillJar() {
  const Pour& pour = kPours[dueIngredient];
  const auto empty = [&](const std::string& stream, const std::string& emptyThumb) {
    emitFor(*streams, stream, pour.streamAt, pour.streamsUntil);
    ingredients[dueIngredient].thumb->setPicture(emptyThumb);
  };
  switch (dueIngredient) {
    case kFruit:
      empty(format("MS_Item_%d_particle.plist", flavour), format("LunchV_smoothie_bowl_%d_2.png", flavour));
      bowlToolFruit->run(scaleTo(pour.fillsUntil, 0));
      jarFruit->run(fadeIn(pour.fillsUntil));
      break;
    case kMilk:
      empty("milk.plist", "LunchV_milk_bottle_thumb_02.png");
      jarMilk->run(spawn(slosh({milk(1), milk(2), milk(3)}),
                         sequence(fadeIn(pour.fillsUntil), picture(milk())),
                         sequence(delay(0.5f), sound("pour_water.mp3"))));
      break;
    case kSugar:
      empty("Cornflour.plist", "LunchV_sugar_thumb_02.png");
      playSound("pour_seeds.mp3");
      break;
  }
}

void Blender::closeJar() {
  if (scene.acceptTap(jarLid, Step::StartBlender)) tossLid({387.369f, 633.504f}, buttonHint());
}

void Blender::start() {
  if (!scene.acceptTap(blenderButton, Step::StopBlender)) return;
  scene.loopSoundId = audio().loop("mixer.mp3");
  for (Node* part : parts()) part->run(rattle());
  jarFruit->run(fadeOut(2));
  jarMilk->run(spawn(rattle(), fadeOut(2)));
  jarLiquid->run(slosh({liquid(flavour, 1), liquid(flavour, 2), liquid(flavour, 3)}));
  jarLiquid->run(fadeIn(2), picture(liquid(flavour)));
  scene.offerAfter(scene, 2, buttonHint());
}

void Blender::stop() {
  if (!scene.acceptTap(blenderButton, Step::ReopenJar)) return;
  audio().stop(scene.loopSoundId);
  jarMilk->stopActions();
  for (Node* part : parts()) {
    part->stopActions();
    part->setScale(1);
  }
  scene.busyAnchor->run(delay(1), [this] { scene.smoothie.bringInGlass(); });
}

}  // namespace quillmere::lunch
