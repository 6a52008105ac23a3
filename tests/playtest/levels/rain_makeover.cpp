// Plays level 5.
#include "levels/rain_makeover/girl_makeup.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace rain_makeover;

// Counted in frames of rubbing, not in seconds: 150 frames take 2.5 s at 60 frames a second and 5
// s at 30.
constexpr int kPaintFrames = 150;

struct Memory {
  // Far enough back that no reward counts as due when a run begins: in pickItem, 0 < -10 + 2 is
  // false.
  double lastVideo = -10;
  int framesPainted = 0;
};

bool isReady(const Node* node) { return node->opacity() == kReady; }

// Turns to the page of the item that the seed wants, and taps it. The lipstick always takes a video.
Move pickItem(const ItemPanel& panel, Category category, int perPage, const Memory& memory) {
  const ItemCategory items = itemsOf(category);
  // The same key gives the same answer throughout a run, so the wanted item stays fixed while the
  // player turns pages, one tap at a time.
  const int item = choice(items.key, category == kLipstick ? ItemPanel::kFreeItems + 1 : 1, items.items);
  // Items count from 1 and pages from 0. With 5 to a page, item 5 is on page (5 - 1) / 5 = 0 and
  // item 6 on page 1.
  const int page = (item - 1) / perPage;
  if (page != panel.page()) return tap(page > panel.page() ? &panel.nextArrow() : &panel.previousArrow());
  // For 2 s after the popup was last seen open, an item that is still locked is left alone, as its
  // reward may be on the way. After that its thumb is tapped again.
  const bool rewardIsDue = panel.locked(item) && now() < memory.lastVideo + 2;
  return rewardIsDue ? letGo() : tap(panel.thumb(item));
}

Move pickFrom(const CategoryPanel& panel, Category category, const Memory& memory) {
  if (panel.panelOpen && panel.itemCategory == category) return pickItem(*panel.items, category, 5, memory);
  // The category's number is part of the key, so each category decides for itself whether the
  // player leaves the panel by its done button first or goes straight to the category button.
  const bool closesFirst = panel.panelDoneButton->visible() && choice(format("close %d", category), 0, 1);
  return tap(closesFirst ? panel.panelDoneButton : panel.categoryButtons[category]);
}

Move useEach(const CategoryPanel& panel, Numbers categories, const Memory& memory) {
  const int count = categories.last - categories.first + 1;
  // The seed sets where the round begins, and the remainder wraps it. For categories 3 to 7 the
  // count is 5, so a start of 11 gives 3 + 11 % 5 = 4, then 5, 6, 7 and 3.
  const int start = choice("first category", 0, 11);
  for (int step = 0; step < count; ++step) {
    const auto category = static_cast<Category>(categories.first + (start + step) % count);
    // The order does not change between frames, so the player stays with one category until it is
    // marked as used.
    if (!panel.categoryUsed[category]) return pickFrom(panel, category, memory);
  }
  return canSee(panel.phaseDoneButton) ? tap(panel.phaseDoneButton) : letGo();
}

Move makeShoes(const GirlMakeup& scene, Memory& memory) {
  const CategoryPanel& panel = scene.panel;
  // Every category is used, yet no done button shows and no check is pending, so the painting so
  // far was not enough. Clearing the count sends the player back to rub for another 150 frames.
  const bool onlyPaintIsMissing =
      panel.allUsed() && !panel.phaseDoneButton->visible() && !panel.checkdone.pending();
  if (onlyPaintIsMissing) memory.framesPainted = 0;
  if (!panel.categoryUsed[kPencil] || memory.framesPainted >= kPaintFrames)
    return useEach(panel, kShoeCategories, memory);
  if (!scene.shoes.pencil) return pickFrom(panel, kPencil, memory);
  ++memory.framesPainted;
  return rub(Rect{220, 390, 330, 60});
}

Move pickUp(const GirlMakeup& scene, Memory& memory) {
  switch (scene.stepNo) {
    case Step::PickTool: {
      // A result of 0 means that no thumb is ready, so positions count from 1.
      const int lit = scene.tray.toolThumbs.find(isReady);
      return lit ? grab(scene.tray.toolThumbs[lit]) : letGo();
    }
    case Step::PickTissue: return grab(scene.face.tissueBox);
    case Step::Makeup: return useEach(scene.panel, kMakeupCategories, memory);
    case Step::Shoes: return makeShoes(scene, memory);
    case Step::PickSpoon: return grab(scene.soup.soupSpoon);
    case Step::TapWornPurse:
    case Step::OpenPurse:
    // Passes a bare point instead of the node, so the tap is not held back when the target itself
    // cannot be seen.
    case Step::ClosePurse: return tap(placeOf(scene.dropTarget));
    case Step::PickPurseDryer: return grab(scene.purse.purseDryer);
    case Step::PickObject: return grab(anyOf(scene.purse.purseObjects, "object", isReady));
    case Step::PickSwab: return grab(scene.ear.swab->visible() ? scene.ear.swab : scene.ear.swabThumb);
    case Step::Raincoat:
      if (canSee(scene.raincoat.doneButton)) return tap(scene.raincoat.doneButton);
      return pickItem(*scene.raincoat.raincoatItems, kRaincoats, 4, memory);
    default: return letGo();
  }
}

Move carry(const GirlMakeup& scene) {
  switch (scene.stepNo) {
    // Subtracting kNozzle shifts the finger, so that the point kNozzle away from it sweeps over
    // the hair.
    case Step::DryerHeld: return rub(scene.hair.hairTarget, Vec2{0, 25} - kNozzle);
    case Step::CombHeld: return rub(scene.hair.hairTarget, {0, 25});
    case Step::TissueHeld: return rub(scene.face.closeUpDirt);
    case Step::SpoonHeld:
    case Step::ObjectHeld:
    case Step::DressHeld: return carryTo(scene.dropTarget);
    case Step::TowelHeld: return rub(anyOf(scene.towel.spotSensors, "spot", remains));
    case Step::PurseDryerHeld: return rub(anyOf(scene.purse.purseDrops, "drop", remains), -kNozzle);
    case Step::SwabHeld: return rub(anyOf(scene.ear.earDrops, "drop", remains), {50, -40});
    default: return letGo();
  }
}

// An open popup comes before everything else. Otherwise touchLock chooses between carry, for steps
// with something in hand, and pickUp, for steps that wait for a tap or a grab.
Move play(const GirlMakeup& scene, Memory& memory) {
  if (scene.adPopup->isOpen()) {
    memory.lastVideo = now();
    return tap(&scene.adPopup->watchButton());
  }
  return scene.touchLock ? carry(scene) : pickUp(scene, memory);
}

void expectStory(const TraceView& trace) {
  trace.expectGap("loop Rain_thunder sound.mp3", "QOX_GirlMakeupStory_Speech_1.mp3", 1);
  trace.after("QOX_GirlMakeupStory_Speech_2.mp3")
      .expectGap("button_touch.mp3", "QOX_GirlMakeupStory_Speech_3.mp3", 5.8);
  trace.after("QOX_GirlMakeupStory_Speech_2.mp3").expectGap("ToolCome.mp3", "ToolCome.mp3", 4.8);
  trace.expectGap("QOX_GirlMakeupStory_Speech_7.mp3", "stop Rain_thunder sound.mp3", 46 * 0.045 + 1);
  trace.expectCount("loop Rain_thunder sound.mp3", 2);
}

void expect(const TraceView& trace) {
  expectStory(trace);
  trace.expectInOrder({"scene GirlMakeup", "loop dryer.mp3", "stop dryer.mp3", "Hair_comb.mp3",
                       "QUV_towel_rub.mp3", "host RewardVideoAD", "store QOX_ThumbButtons1 1",
                       "paint_sound.mp3", "spoon_pickup_cake 2.mp3", "Drink Sip-1.mp3",
                       "towel_face_clean.mp3", "jump_once.mp3", "once dryer.mp3", "item_selection.mp3",
                       "EJQ_cotton_rub.mp3", "starTouch.mp3", "cheer.mp3", "store LevelOpen_6 true"});

  trace.expectCount("woosh.mp3", 2 * 9);  // Each tool, in and out.
  for (const char* onceForEachPopUp : {"open_the_popup.mp3", "close_popup.mp3"})
    trace.expectCount(onceForEachPopUp, 5);
  for (const char* onceForEachObject : {"jump_once.mp3", "item_selection.mp3"})
    trace.expectCount(onceForEachObject, 5);
  trace.expectCount("Drink Sip-1.mp3", 2);         // Only the last sip is heard.
  trace.expectCount("tool_back_to_place.mp3", 6);  // The progress bar leaves.

  trace.expectGap("stop dryer.mp3", "tool_back_to_place.mp3", 0.5);
  trace.expectGap("Drink Sip-1.mp3", "close_popup.mp3", 0.6 + 0.7 + 0.7);
  trace.after("starTouch.mp3").expectGap("touch_.mp3", "cheer.mp3", 0.4);
}

const Level kLevel{5, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
