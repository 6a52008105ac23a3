// Plays level 1.
#include <cmath>

#include "levels/fairy/fairy_to_human.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace fairy;

// Finds the thumbnail by its opacity, which marks the tool on offer. The search gives 0 when there
// is none, which works because thumbnails are numbered from 1.
Move pickTool(const ToolPanel& panel) {
  const int offered =
      panel.toolThumbs.find([](const Sprite* thumb) { return thumb->opacity() == kToolOffered; });
  if (!offered) return letGo();
  // A thumbnail caught while it slides in would stay where it is.
  const Sprite* thumb = panel.toolThumbs[offered];
  // Being within 0.1 of the panel's resting x also counts as arrived, so a thumbnail that is still
  // animated in place can be grabbed.
  return thumb->idle() || std::abs(thumb->position().x - kPanelX) < 0.1f ? grab(thumb) : letGo();
}

// Gives the marker of a spot not yet treated. Tapping a spot and carrying a tool to one both use
// it, so both pass over finished spots.
const Sprite* openSpot(const Spots& spots) {
  return anyOf(spots.spots, "spot", [](const auto& spot) { return !spot.treated; }).marker;
}

// The state selects the foot: Shod when a shoe is to come off, Bare when a new one is to go on.
Vec2 foot(const Shoes& shoes, Shoes::State state) {
  return placeOf(anyOf(shoes.feet, "foot", [state](const auto& foot) { return foot.state == state; }).target);
}

// Covers the steps that begin with a free hand. A step that belongs to carry ends in the default
// and lets go.
Move pickUp(const Fairy_To_Human& scene) {
  const Bag& bag = scene.bag;
  switch (scene.stepNo) {
    case Step::PickTool: return pickTool(scene.panel);
    case Step::PickBottle:
      return grab(
          anyOf(scene.potion.bottles, "bottle", [](const auto& bottle) { return !bottle.poured; }).sprite);
    case Step::TapSpot: return tap(openSpot(scene.spots));
    case Step::TapPen: return grab(scene.dress.wantedDot());
    case Step::TapFoot: return tap(foot(scene.shoes, Shoes::State::Shod));
    case Step::PickSpaTool: return grab(scene.spa.spaThumbs[scene.spa.roundNo]);
    case Step::TapRibbon: return tap(placeOf(scene.dropTarget));
    case Step::PickBagItem: return grab(bag.bagThumbs[bag.bagItemNo]);
    case Step::TapBag: return tap(bag.bagBack);
    default: return letGo();
  }
}

// The counterpart of pickUp for the steps with something in hand.
Move carry(const Fairy_To_Human& scene) {
  switch (scene.stepNo) {
    case Step::PotionHeld: return carryTo(scene.fairy);
    case Step::BottleHeld:
    case Step::SprayHeld:
    case Step::StickHeld:
    case Step::RibbonHeld: return carryTo(scene.dropTarget);
    case Step::PluckerHeld:
    case Step::CreamHeld: return carryTo(openSpot(scene.spots));
    // The wanted dot is asked for again on each call, so the pen moves on as soon as the scene
    // wants the next one.
    case Step::Drawing: return carryTo(scene.dress.wantedDot());
    case Step::ShoesHeld: return carryTo(foot(scene.shoes, Shoes::State::Bare));
    case Step::SpaToolHeld: return rub(scene.spa.faceMask);
    case Step::BagItemHeld: return carryTo(scene.bag.bagSlots[scene.bag.bagItemNo]);
    default: return letGo();
  }
}

// The lock tells whether something is in hand. If lock and step do not fit together, both
// functions fall to their default and let go.
Move play(const Fairy_To_Human& scene) { return scene.touchLock ? carry(scene) : pickUp(scene); }

void expect(const TraceView& trace) {
  trace.expectGap("scene FairyHuman_Story", "fairy_to_human_1.mp3", 1.1);
  trace.expectInOrder({"fairy_to_human_2.mp3", "fairy_to_human_3.mp3", "scene Fairy_To_Human", "drop.mp3",
                       "Pluck.mp3", "cleaningSpray.mp3", "EJQ_Cream.mp3", "woosh.mp3",
                       "Button_Drop_Sound.mp3", "A_Scissor_Loop.mp3", "oh_wow.mp3", "cream.mp3", "shower.mp3",
                       "cotton_rub.mp3", "cheer.mp3", "store LevelOpen_2 true"});

  // 12 drops and 8 drops, 20 in all.
  trace.expectCount("drop.mp3", 3 * 4 + 2 * 4);  // Three pours, then two sprinklings.
  for (const char* onceForEachSpot : {"Pluck.mp3", "cleaningSpray.mp3", "EJQ_Cream.mp3"})
    trace.expectCount(onceForEachSpot, 3);
  trace.expectCount("Button_Drop_Sound.mp3", 8 + 10);  // The dots of the two outlines.
  trace.expectCount("popup_open.mp3", 4);
  trace.expectCount("popup_close.mp3", 4);

  trace.expectGap("loop A_Scissor_Loop.mp3", "stop A_Scissor_Loop.mp3", 9.5);
  // The scissor loop runs twice. Cutting behind the first stop makes this gap measure the second
  // run.
  trace.after("stop A_Scissor_Loop.mp3")
      .expectGap("loop A_Scissor_Loop.mp3", "stop A_Scissor_Loop.mp3", 15.4);
  // Skips the first pop-up that closes after the cotton, so the gap to the cheer starts from the
  // one after it.
  trace.after("cotton_rub.mp3").after("popup_close.mp3").expectGap("popup_close.mp3", "cheer.mp3", 0.7);
}

const Level kLevel{1, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
