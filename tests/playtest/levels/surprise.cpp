// Plays level 10.
#include "levels/surprise/cleaning_decoration_view.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace surprise;
using View = Boy_CleaningDecoration_View;

struct Memory {
  double patientUntil = 0;  // A video's reward takes a moment.
};

// The candidates are the side numbers themselves, so what anyOf picks serves directly as an index
// into hitTargets.
constexpr Numbered<int, 2> kBothSides{{1, 2}};

Move useTool(const View& scene) {
  const auto& targets = scene.hitTargets;
  // A side drops out as soon as the scene reports it done, which moves the tool on to the other
  // one.
  const auto smeared = [&](int side) { return !scene.towel.isClean(side); };
  const auto red = [&](int side) { return !scene.eyeDrops.dosed[side]; };
  switch (scene.stepNo) {
    case Step::Towel: return rub(targets[anyOf(kBothSides, "smear", smeared)]);
    case Step::EyeDropper: return carryTo(targets[anyOf(kBothSides, "eye", red)]);
    default: return carryTo(targets[1]);
  }
}

// Asked anew in each frame, it reads the table's state and gives the next single tap: open the
// offered category, then find and tap the wanted item, then confirm once that item lies on the
// table.
Move decorate(const Decoration& table) {
  if (table.offered != Decoration::kNone) return tap(table.categoryButtons[table.offered]);

  const bool covers = table.decoCategory == Decoration::kCovers;
  const int wanted = choice(covers ? "cover" : "glass", 1, 7);
  const Sprite* laid = table.applied[table.decoCategory];
  // The picture's name tells which item was laid: for cover 3 it must be
  // "Cover_Use_3_bdcvjexo.png". canSee goes first because it also rejects null, which pictureName
  // could not be called on.
  if (canSee(laid) &&
      laid->pictureName() == format("%s_Use_%d_bdcvjexo.png", covers ? "Cover" : "Glass", wanted))
    return tap(table.doneButton);

  const ItemPanel& items = *table.items;
  if (canSee(items.thumb(wanted))) return tap(items.thumb(wanted));
  // Goes forward from page 0 and back from any other, so the search swings between the first two
  // pages until the thumb shows.
  return tap(items.page() == 0 ? &items.nextArrow() : &items.previousArrow());
}

Move pickUp(const View& scene) {
  switch (scene.stepNo) {
    case Step::Towel:
    case Step::Screwdriver:
    case Step::Comb:
    case Step::IceBag:
    case Step::EyeDropper:
    case Step::Cream: return grab(scene.iconTool.toolThumb);
    case Step::TapGoggles:
    case Step::MendGoggles: return tap(placeOf(scene.hitTargets[1]));
    // On the face the goggles are grabbed by position, so their own visibility does not matter;
    // off the table the node itself must be seen.
    case Step::PickGogglesOffFace: return grab(placeOf(scene.goggles.gogglesSprite));
    case Step::PickGogglesOffTable: return grab(scene.goggles.gogglesSprite);
    case Step::TapCake: return tap(scene.cake.cakeSprite);
    case Step::TapVase: return tap(scene.hintHand);
    case Step::PickFlower: return grab(anyOf(scene.vase.flowerThumbs, "flower", canSee));
    case Step::Decorate: return decorate(scene.decoration);
    default: return letGo();
  }
}

// The order of the tests matters: popup, then the pause for its reward, then a held tool, then
// things carried without a tool. Only what is left heeds touchLock, which here means hands off.
Move play(const View& scene, Memory& memory) {
  if (const WatchPopup* offer = scene.decoration.watchPopup; offer->isOpen()) {
    // Renewed while the popup is open. In a careful run a video lasts 1 s, so 1.5 s leaves half a
    // second to spare.
    memory.patientUntil = now() + 1.5;
    return tap(&offer->watchButton());
  }
  if (now() < memory.patientUntil) return letGo();
  if (scene.iconTool.toolHeld) return useTool(scene);
  switch (scene.stepNo) {
    case Step::GogglesToTable:
    case Step::GogglesToFace:
    case Step::FlowerHeld: return carryTo(scene.hitTargets[1]);
    default: return scene.touchLock ? letGo() : pickUp(scene);
  }
}

void expect(const TraceView& trace) {
  trace.expectGap("scene BoyCleaningandDec_Story", "Oh_No_Male.mp3", 2);
  trace.expectGap("scene BoyCleaningandDec_Story", "Boy_Deco_Jexo_1.mp3", 5.1);
  trace.expectInOrder({"Boy_Deco_Jexo_2.mp3", "scene Boy_CleaningDecoration_View", "ZIQ_towel.mp3",
                       "JEX_Screw.mp3", "comb.mp3", "IceBag.mp3", "button_touch_Wood.mp3", "OZU_Drop.mp3",
                       "button_touch_Wood.mp3", "ZIQ_Cream.mp3", "coloring_selected.mp3",
                       "coloring_selected.mp3", "cheer.mp3", "store LevelOpen_11 true"});

  trace.expectCount("comb.mp3", 2);
  trace.expectCount("OZU_Drop.mp3", 2 * 2);
  trace.expectCount("ZIQ_Cream.mp3", 2);
  trace.expectCount("close_popup.mp3", 3);
  // Repeats the choice made in decorate, with the same key and range, so it knows which item was
  // wanted. The comparison counts as 1 if that item lies beyond the free ones and as 0 if not.
  trace.expectCount("store Table_Key true", choice("cover", 1, 7) > ItemPanel::kFreeItems);
  trace.expectCount("store Candle_Key true", choice("glass", 1, 7) > ItemPanel::kFreeItems);

  trace.expectGap("JEX_Screw.mp3", "close_popup.mp3", 2.5);
  trace.expectGap("comb.mp3", "tool_complete.mp3", 1.5);
  trace.expectGap("IceBag.mp3", "general_tools_back_to_place.mp3", 1);
  trace.expectGap("OZU_Drop.mp3", "tool_complete.mp3", 2);
  trace.expectGap("ZIQ_Cream.mp3", "close_popup.mp3", 3.5);
  trace.expectGap("starTouch.mp3", "coloring_selected.mp3", 0.7);
  trace.after("ZIQ_Cream.mp3").after("close_popup.mp3").expectGap("close_popup.mp3", "MacroTool_Come.mp3", 1);
}

const Level kLevel{10, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
