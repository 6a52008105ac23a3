/*
 * Plays the last part of the soup scene: the lid comes off, the pot is poured into the flask, the
 * lid goes back on and the next view opens. One invisible marker is the target for all three
 * carries, and it moves from the counter to the flask's mouth after the first. The pot, soup and
 * lid belong to the stove stage and are borrowed through the scene, so that stage must have been
 * built and finished first.
 */
#include "levels/cooking/thermos.h"

#include "app/leave.h"
#include "levels/cooking/food_making_view.h"
#include "levels/cooking/fruit_making_view.h"

namespace quillmere::cooking {
namespace {

constexpr Vec2 kFlask{548, 470}, kMouth{548, 570};
constexpr Vec2 kHintAtMouth{575, 551}, kHintOnCounter{640, 333};
constexpr Pour::Stream pourStream{"FMV_mixture_v4.plist", {212, 115}};

}  // namespace

void Thermos::build() {
  const auto addPart = [this](const char* picture, Vec2 place) {
    return scene.addSprite(picture, place + kShortSlide, kHidden);
  };
  // Starts on the counter, where the lid is laid down. start() moves it to the mouth once the lid
  // is off.
  thermosTarget = addMarker(scene, {628, 350}, 1.5f);
  Sprite* thermosShadow = addPart("FMV_shadow_thermose.png", {548, 360});
  Sprite* thermosThumb = addPart("FMV_thermose_1.png", kFlask);
  Sprite* thermosOpen = addPart("FMV_new_open_thermose.png", kFlask);
  // Built in its final place and kept out of `flask`, so it does not slide in; finish() has to add
  // it to the leaving nodes by hand.
  thermosSoup = scene.addSprite("FMV_new_Soup.png", kFlask, {.opacity = 0});
  pourPot.build(scene, "FMV_kadai.png", {468, 710}, 60);
  pourPot.addStream(pourStream);
  pourSoup = scene.addSprite("FMV_Soup.png", {493, 719}, {.rotation = 60, .visible = false});
  Sprite* thermosClosed = addPart("FMV_new_thermose.png", kFlask);
  thermosLid = addPart("FMV_dhakkan_thermose.png", kMouth);
  flask = {thermosShadow, thermosThumb, thermosOpen, thermosClosed, thermosLid};
}

void Thermos::start() {
  ToolCome(flask, -kShortSlide);
  // Runs after the praise for the lid. The marker must move before the pot is offered, or the pot
  // would be aimed at the counter.
  const Action opened =
      sequence([this] { thermosTarget->setPosition(kMouth); }, delay(0.8f), [this] { offerPot(); });
  scene.run(delay(kSlideSeconds), [this, opened] { offerLid(kHintAtMouth, kHintOnCounter, opened); });
}

// Serves both opening and closing. `from` and `to` feed the hint alone; the lid lands where the
// marker stands at the moment of the drop, first {628, 350} and later {548, 570}.
void Thermos::offerLid(Vec2 from, Vec2 to, Action afterPraise) {
  const auto setDown = [this, afterPraise] {
    const Vec2 place = thermosTarget->position();
    thermosLid->run(hopTo(place));
    scene.run(delay(0.6f), scene.praiseAt(place), afterPraise);
  };
  scene.offerCarry({from, to}, {.item = thermosLid, .target = thermosTarget, .onDrop = setDown});
}

void Thermos::offerPot() {
  const Stove& stove = scene.stove;
  // The soup rides on the pot at the same offset as on the stove and also acts as the probe, so it
  // is the soup that has to meet the mouth.
  scene.offerCarry({{333, 480}, Vec2{575, 533}}, {.item = stove.pot,
                                                  .rider = {stove.soup, Stove::kSurface},
                                                  .probe = stove.soup,
                                                  .target = thermosTarget,
                                                  .onDrop = [this] { fill(); }});
}

void Thermos::fill() {
  const Stove& stove = scene.stove;
  pourPot.start(stove.pot, "liquid_pour.mp3", sequence(show(), [this] { scene.putBack(); }));
  // The stove's soup follows the pot to the tilted one and hides. At that moment pourSoup, turned
  // by the same 60 degrees, takes its place and fades out while thermosSoup fades in over the same
  // time, so the level seems to pass from pot to flask.
  stove.soup->run(hopTo(pourPot.tilted->position() + Stove::kSurface), hide());
  pourSoup->run(delay(kHopSeconds), show(), fadeOut(Pour::kSeconds));
  thermosSoup->run(delay(kHopSeconds), fadeIn(Pour::kSeconds));
  stove.potLid->run(delay(3.1f), show());

  const Action closed = sequence(delay(0.5f), [this] { finish(); });
  // The hints are swapped for the way back, while the marker still stands at the mouth.
  scene.run(delay(3.1f), scene.praiseAt(kFlask), delay(0.8f),
            [this, closed] { offerLid(kHintOnCounter, kHintAtMouth, closed); });
}

void Thermos::finish() {
  const Stove& stove = scene.stove;
  // A copy, so the additions below leave the member as it was.
  Nodes leaving = flask;
  leaving.insert(leaving.end(), {thermosSoup, stove.stove, stove.knob, stove.pot, stove.potLid});
  ToolOut(leaving, kLongSlide);
  scene.stepPanel.finishStage();
  scene.run(delay(0.5f), [] { leaveFor<Fruit_Making_View>(); });
}

}  // namespace quillmere::cooking
