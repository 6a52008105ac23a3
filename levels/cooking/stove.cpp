/*
 * Runs the stove part of the soup scene as a chain of callbacks, in which a finished step offers
 * the next one. The set slides in, a tap on the knob lights the gas, vegetables jump into the pot,
 * and the spoon is dipped and then rubbed about. Rubbing calls stir() over and over, and the
 * progress bar decides when the soup is done. Building must come before start(), and the progress
 * panel must exist before the spoon is picked up. The pot, soup and lid outlive this stage,
 * because the thermos stage goes on to use them.
 */
#include "levels/cooking/stove.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

// The water lies at {300, 513} + {5, 25} = {305, 538}. The soup is built on the same spot, so it
// appears exactly where the water was.
constexpr Vec2 kPotPlace{300, 513}, kWaterPlace = kPotPlace + Stove::kSurface;
constexpr Vec2 kProgressPlace{733, 512};
constexpr const char* kWholeSpoon = "FMV_spoon_use.png";
constexpr NumberedName vegThumbs = "FMV_panel_vages_%d.png", potVeg = "FMV_use_vages_%d.png";

// Each vegetable has its own spot in the pot.
constexpr Numbered<Vec2, Picker::kCount> potSpots{{{280, 557},
                                                   {336, 548},
                                                   {278, 528},
                                                   {338, 535},
                                                   {288, 536},
                                                   {315, 528},
                                                   {330, 548},
                                                   {270, 533},
                                                   {328, 538},
                                                   {291, 553},
                                                   {275, 538},
                                                   {329, 524},
                                                   {279, 529},
                                                   {312, 533},
                                                   {280, 520}}};

// What strays beyond a bound is put back a unit inside it.
float keepBetween(float value, float low, float high) {
  // With bounds 275 and 365, 370 becomes 364 and 200 becomes 276, while a value equal to a bound
  // is left as it is.
  return value > high ? high - 1 : value < low ? low + 1 : value;
}

Vec2 keepInPot(Vec2 spoon) { return {keepBetween(spoon.x, 275, 365), keepBetween(spoon.y, 550, 613)}; }

}  // namespace

// Waits one kShortSlide away from its place until progressbar_come() sets it there.
void Stove::addProgressPanel() { progressFrame = ProgressPanel::addTo(scene, kProgressPlace + kShortSlide); }

void Stove::build() {
  // Whatever start() slides in is built one kLongSlide aside and must be in its list too, or it
  // stays off its place. The flames and steam do not slide, so they are built where they will
  // burn.
  stove = scene.addSprite("FMV_stove.png", Vec2{300, 425} + kLongSlide);
  knob = scene.addSprite("FMV_btn.png", Vec2{365, 340} + kLongSlide);
  pot = scene.addSprite("FMV_kadai.png", kPotPlace + kLongSlide);
  flames = addFlow(scene, "FMV_gas_flames.plist", {303, 425});
  potWater = scene.addSprite("FMV_stove_water.png", kWaterPlace + kLongSlide);
  // Stays hidden through this whole stage; Thermos::fill() shows it once the pot has been emptied.
  potLid = scene.addSprite("FMV_dhakkan.png", {304, 550}, kHidden);
  logSetUp({11});
  scene.picker.addPanel(vegThumbs, 1);
  logSetUp({12});
  scene.picker.addPieces(potVeg);
  // Transparent rather than hidden, because stir() brings it out by raising the opacity.
  soup = scene.addSprite("FMV_Soup.png", kWaterPlace, {.opacity = 0});
  steam = addFlow(scene, "FMV_steam_par_v4.plist", {305, 541});
  logSetUp({13});
  oilBubbles = scene.addParticles("FMV_oil_bubble_v4.plist", kOutOfSight);
  // One above the 1 that a vegetable gets while it jumps, so the bubbles are drawn over it.
  oilBubbles->setGlobalZ(2);
  oilBubbles->stop();
  spoonThumb.build(scene, "FMV_spoon_panel_shadow.png", "FMV_spoon_panel.png", {1060, 360});
  spoon = scene.addSprite(kWholeSpoon, kOutOfSight, kHidden);
  logSetUp({14});
}

void Stove::start() {
  ToolCome({stove, knob, pot, potWater}, -kLongSlide);
  // The knob is offered after the slide, when it has reached the place that the hint points to.
  scene.run(delay(kSlideSeconds), [this] { scene.offerTap(knob, {390, 320}, [this] { lightGas(); }); });
}

void Stove::lightGas() {
  // The id is kept because finishSoup() needs it to end the loop.
  gasSoundId = audio().loop("gas_burning.mp3");
  for (Node* heat : {flames, steam}) heat->run(delay(0.1f), show());
  scene.run(delay(0.5f), [this] {
    scene.picker.start({.opening = potWater,
                        .body = pot,
                        .hint = {340, 486},
                        .onAdded = [this](int pickedVeg) { dropInPot(pickedVeg); },
                        .next = [this] { bringInSpoon(); }});
  });
}

void Stove::dropInPot(int pickedVeg) {
  // The same number picks the piece and its spot, so potSpots needs an entry for each piece that
  // can be picked.
  Sprite* vegetable = scene.picker.pieces[pickedVeg];
  const auto sizzle = [this, pickedVeg] {
    playSound("FMV_vegiesaddtoOil.mp3");
    oilBubbles->setPosition(potSpots[pickedVeg]);
    oilBubbles->restart();
  };
  vegetable->setGlobalZ(1);
  // The steps run in order: a jump of half a second, the sizzle on landing, then a fade to 150 of
  // 255 so that the vegetable looks sunk. Its global z goes back to 0 last, which returns it to
  // the usual drawing order.
  vegetable->run(jumpTo(0.5f, potSpots[pickedVeg], 25), sizzle, fadeTo(0.2f, 150),
                 [vegetable] { vegetable->setGlobalZ(0); });
}

void Stove::bringInSpoon() {
  spoonThumb.bringIn(scene, kToTheWorkPlace,
                     {.tool = spoon, .target = potWater, .onDrop = [this] { dipSpoon(); }});
}

void Stove::dipSpoon() {
  // The picture changes after the hop, so the spoon looks dipped only once it is in the pot.
  spoon->run(hopTo({340, 591}), picture("FMV_spoon_use_half.png"));
  scene.run(delay(0.6f), [this] { offerStirring(); });
}

void Stove::offerStirring() {
  // The bar comes when the spoon is picked up, and keepInPot() holds the spoon to the pot's
  // opening while rubbing calls stir().
  scene.offerCarry({{360, 575}, Vec2{286, 560}}, {.item = spoon,
                                                  .target = potWater,
                                                  .confine = keepInPot,
                                                  .onPick = [this] { progressbar_come(); },
                                                  .onRub = [this] { stir(); }});
}

void Stove::stir() {
  scene.playThrottled("bowl_mix_new.mp3", 0.73f);
  progressFrame->fill(0.4);
  // One step of 255 for each call. The bar ends the stirring, not the soup, so finishSoup() sets
  // full opacity whatever has been reached here.
  soup->setOpacity(soup->opacity() + 1);
  if (progressFrame->percentage() > 98) finishSoup();
}

void Stove::finishSoup() {
  progressFrame->setPercentage(100);
  // Vegetables and water disappear in the same step that makes the soup opaque, so the pot never
  // looks empty.
  for (Sprite* vegetable : scene.picker.pieces) vegetable->setVisible(false);
  potWater->setVisible(false);
  soup->setOpacity(255);
  audio().stop(gasSoundId);
  for (Node* heat : {flames, steam}) heat->run(delay(0.1f), hide());
  scene.putBack();
  scene.run(
      delay(0.6f), scene.praiseAt(kWaterPlace), [this] { clearAway(); }, delay(0.8f),
      [this] { scene.stepPanel.slideIn(); });
}

void Stove::clearAway() {
  // The spoon was left with its dipped picture, so the whole one is put back before it slides out.
  spoon->setPicture(kWholeSpoon);
  ToolOut({spoon}, kLongSlide);
  progressbar_out();
  scene.stepPanel.finishStage();
}

void Stove::progressbar_come() { progressFrame->setPosition(kProgressPlace); }

void Stove::progressbar_out() {
  progressFrame->setPosition(kProgressPlace + kShortSlide);
  // Emptied for the next use, since stir() compares the running percentage with 98.
  progressFrame->setPercentage(0);
}

}  // namespace quillmere::cooking
