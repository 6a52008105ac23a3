/*
 * Washes one of two items in a pop-up, as a chain in which each finished step offers the next: the
 * food is carried to the basin, the tap is turned on, and a hand rubs until the dirt has faded.
 * The dry and the wet item are separate sprites, swapped as the food lands. `item` holds the
 * pointers of the current one, so start() has to set it before the other steps run. The last step
 * closes the pop-up and has the side panel offer its next stage.
 */
#include "levels/cooking/sink.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

constexpr Vec2 kVeilParked{3840, 5120};
constexpr Vec2 kBasinHint{495, 475};
constexpr Vec2 kAboveTheFinger{0, 50};
// The dirt fades by one at each move, and counts as gone at this opacity.
constexpr Opacity kClean = 5;

}  // namespace

void Sink::build(const Produce& first, const Produce& second) {
  veil = scene.addSprite("FMV_bg_black.png", kVeilParked, {.opacity = 0});
  // Starts at scale 0, and what is added to it opens and closes with it.
  popupLayer = scene.addLayer({.scale = 0});
  popupLayer->addSprite("FMV_popup_bg.png", kScreenCentre);
  popupLayer->addSprite("FMV_basin.png", kScreenCentre);
  tap = popupLayer->addSprite("FMV_basin_cock.png", {342, 618});
  items = {{addItem(first), addItem(second)}};
  tapSplash = addFlow(*popupLayer, "WaterTapSlashV4.plist", {453, 485});
  tapWater = addFlow(*popupLayer, "FMV_water_nal_v4.plist", {449, 663});
  washHand = popupLayer->addSprite("FMV_hand.png", {1140, 391}, kHidden);
}

Sink::Item Sink::addItem(const Produce& produce) {
  return {addSoiled(produce.dry), addSoiled(produce.wet), produce.rubbedByPalm};
}

Sink::Soiled Sink::addSoiled(const Produce::Look& look) {
  // The dirt has the same place as the food and is added after it, so it lies on top.
  return {popupLayer->addSprite(look.picture, look.place, kHidden),
          popupLayer->addSprite(look.dirt, look.place, kHidden)};
}

// The number is 1 or 2, in the order the items were given to build().
void Sink::start(int number) {
  item = items[number];
  item.dry.food->setVisible(true);
  item.dry.dirt->setVisible(true);
  scene.run(
      delay(0.1f), [this] { pop_up_open_method(); }, delay(0.6f), [this] { offerFood(); });
}

void Sink::pop_up_open_method() {
  // The veil is placed before it fades in, and on closing it is parked only after fading out, so
  // its jump is not seen.
  veil->run(place(kScreenCentre), fadeIn(0.2f));
  popupLayer->run(delay(0.2f), sound("pop_up_open.mp3"), hopToScale(0.3f, 1));
}

void Sink::pop_up_close_method() {
  veil->run(delay(0.3f), fadeOut(0.2f), place(kVeilParked));
  popupLayer->run(sound("pop_up_close.mp3"), hopToScale(0.3f, 0));
}

// The dirt rides along, or it would be left hanging where the food was. The target is the wet
// food, which is still hidden and only marks the spot in the basin.
void Sink::offerFood() {
  scene.offerCarry({{173, 365}, kBasinHint}, {.item = item.dry.food,
                                              .rider = {item.dry.dirt},
                                              .target = item.wet.food,
                                              .onDrop = [this] { dropInBasin(); }});
}

void Sink::dropInBasin() {
  const Vec2 basin = item.wet.food->position();
  for (Sprite* dry : {item.dry.food, item.dry.dirt}) dry->run(hopTo(basin), hide());
  // The wait is as long as the hop, so the wet pair appears as the dry pair hides.
  for (Sprite* wet : {item.wet.food, item.wet.dirt}) wet->run(delay(kHopSeconds), show());
  scene.run(delay(0.6f), scene.praiseAt(basin), delay(0.5f), [this] {
    scene.offerTap(tap, {365, 591}, [this] { turnOnTap(); });
  });
}

void Sink::turnOnTap() {
  tapSoundId = audio().loop("OJY_Water_Tap.mp3");
  tapWater->run(delay(0.1f), show());
  tapSplash->run(delay(0.2f), show());
  scene.run(
      delay(0.3f), [this] { ToolCome({washHand}, -kShortSlide); }, delay(kSlideSeconds),
      [this] { offerHand(); });
}

// The sensor is raised by the same 50 as the hand's grip, so it stays on the same spot of the
// hand. Some items are probed with it, the others with the whole hand.
void Sink::offerHand() {
  scene.offerCarry({{675, 350}, kBasinHint}, {.item = washHand,
                                              .grip = kAboveTheFinger,
                                              .rider = {scene.toolSensor, kAboveTheFinger},
                                              .probe = item.rubbedByPalm ? scene.toolSensor : washHand,
                                              .target = item.wet.dirt,
                                              .onRub = [this] { rub(); }});
}

void Sink::rub() {
  Sprite* dirt = item.wet.dirt;
  scene.playThrottled("EJQ_cotton_rub.mp3", 0.63f);
  // One step for each rub: dirt that starts at 255 needs 250 of them to reach 5, and the faint
  // rest is then cleared at once.
  dirt->setOpacity(dirt->opacity() - 1);
  if (dirt->opacity() > kClean) return;

  dirt->setOpacity(0);
  audio().stop(tapSoundId);
  tapWater->run(delay(0.2f), hide());
  tapSplash->run(delay(0.1f), hide());
  scene.putBack();
  // takeOutOfBasin() moves the panel on to the next stage, so it has to come before offerStage(),
  // which would otherwise offer the same wash again.
  scene.run(
      delay(0.6f), scene.praiseAt(dirt->position()), [this] { takeOutOfBasin(); }, delay(kSlideSeconds),
      [this] { pop_up_close_method(); }, delay(0.6f), [this] { scene.stepPanel.offerStage(); });
}

void Sink::takeOutOfBasin() {
  ToolOut({washHand}, kShortSlide);
  item.wet.food->setVisible(false);
  // The dry food has been at the basin since its hop, so it can take the wet one's place there and
  // slide away clean. Its dirt stays hidden.
  item.dry.food->setVisible(true);
  item.dry.food->run(slideAway(-kLongSlide));
  scene.stepPanel.finishStage();
}

}  // namespace quillmere::cooking
