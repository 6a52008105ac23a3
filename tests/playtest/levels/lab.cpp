// Plays level 3.
#include <algorithm>

#include "levels/lab/lab_cleaning.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace lab;

// Gives null when nothing is left. firstLeft is asked first so that the draw is made only among
// things that remain.
template <int N>
const Sprite* anyLeft(const Numbered<Movable, N>& things, std::string_view what) {
  return firstLeft(things) ? anyOf(things, what, std::mem_fn(&Movable::left)).sprite : nullptr;
}

// Turns the null from anyLeft into letting go.
Move grabAny(const Sprite* thing) { return thing ? grab(thing) : letGo(); }

// Takes the tool on offer once the scene is idle. The dustbin is the exception: once picked it
// stays in use, and the pieces of litter are grabbed one after another.
Move pickTool(const Lab_Cleaning& scene) {
  const Tool tool = scene.panel.offered;
  if (!tool || !scene.busyAnchor->idle()) return letGo();
  if (tool == kDustbin && scene.pickedTool == kDustbin)
    return grabAny(anyLeft(scene.litter.floorPieces, "litter"));
  // An icon is grabbed only when all the side buttons have stopped moving.
  const bool panelAtRest = std::ranges::all_of(scene.panel.sideButtons, &Node::idle);
  return panelAtRest ? grab(scene.panel.buttonIcons[tool]) : letGo();
}

// Called with touches locked. The dustbin's load is the litter, so the finger is offset by the
// litter's distance from it; the other tools are offset by their own reach.
Move useTool(const Lab_Cleaning& scene) {
  const Tool tool = scene.pickedTool;
  switch (tool) {
    case kDustbin:
      return scene.litter.heldPiece ? carryTo(Dustbin::kMouth.centre(), -Litter::kFromFinger) : letGo();
    case kTweezers: return carryTo(anyLeft(scene.shards.shards, "shard"), -reachOf(tool));
    // The remaining tools rub, and the scene names the next place for each.
    default: return rub(scene.rubbing.nextTarget(tool), -reachOf(tool));
  }
}

// The list holds the numbers 1 to 5 at positions 1 to 5, so a search result of 0 can only mean
// that no object is usable.
Move tidyDesk(const Desk& desk) {
  constexpr Numbered<int, 5> kObjects{{1, 2, 3, 4, 5}};
  const auto usable = [&](int object) { return desk.usable(object); };
  if (!kObjects.find(usable)) return letGo();
  const int object = anyOf(kObjects, "desk", usable);
  const Sprite* sprite = desk.deskObjects[object].sprite;
  // Objects numbered up to kRack are worked by a tap where they stand. Those above it are grabbed,
  // and play then carries them to the rack.
  return object <= Desk::kRack ? tap(sprite) : grab(sprite);
}

// The stage picks the set of moves, and the lock picks between taking something up and bringing it
// to its place.
Move play(const Lab_Cleaning& scene) {
  const auto carryObjectTo = [](const Sprite* target) {
    return carryTo(target, -Lab_Cleaning::kObjectFromFinger);
  };
  const bool holding = scene.touchLock;
  switch (scene.stage) {
    case Stage::Tools: return holding ? useTool(scene) : pickTool(scene);
    case Stage::Shelf:
      // A piece of apparatus and its shadow share one number.
      return holding ? carryObjectTo(scene.shelf.shelfShadows[scene.shelf.heldThumb])
                     : grabAny(anyLeft(scene.shelf.shelfThumbs, "apparatus"));
    case Stage::Desk:
      return holding ? carryObjectTo(scene.desk.deskObjects[Desk::kRack].sprite) : tidyDesk(scene.desk);
  }
  return wait();
}

void expect(const TraceView& trace) {
  trace.expectGap("scene Lab_cleaning_Story", "LB_Story_1.mp3", 4.1);
  // Starts behind the sixth story line, so a button touched earlier does not open the gap.
  trace.after("LB_Story_6.mp3").expectGap("button_touch.mp3", "boil_trim.mp3", 0.3);
  trace.expectGap("boil_trim.mp3", "bomb_blast.mp3", 6);
  trace.expectGap("bomb_blast.mp3", "girl_ahh.mp3", 1);
  trace.expectGap("girl_ahh.mp3", "LB_Story_7.mp3", 0.2);

  trace.expectInOrder({"LB_Story_8.mp3", "loop ch_fire_start.mp3", "fire_Extinguisher_sprayk.mp3",
                       "stop ch_fire_start.mp3", "loop Dravo_spray.mp3", "stop Dravo_spray.mp3",
                       "QUV_Put_Sound.mp3", "LV_Brush.mp3", "LC_Pluck.mp3", "LC_Towel_RUB.mp3",
                       "loop Dravo_spray.mp3", "stop Dravo_spray.mp3", "LV_soap_rubbing.mp3", "Dust_Put.mp3",
                       "Claping.mp3", "cheer.mp3", "store LevelOpen_4 true"});
  trace.expectCount("QUV_Put_Sound.mp3", 10);
  trace.expectCount("LC_Pluck.mp3", 5);
  // Ten pieces of litter and five shards end in the dustbin, 15 catches.
  trace.expectCount("QUV_Dustbin_Catch.mp3", 10 + 5);
  trace.expectCount("Dust_Put.mp3", 4);
  trace.expectCount("Claping.mp3", 1);
  trace.expectGap("QUV_Put_Sound.mp3", "QUV_Dustbin_Catch.mp3", 0.2);
  trace.expectGap("LC_Pluck.mp3", "QUV_Dustbin_Catch.mp3", 1.1);

  // Which of the ten praises is heard does not matter, only how many there are: the sum below
  // comes to 53.
  int praises = 0;
  for (int n = 1; n <= 10; ++n) praises += trace.count(format("appreciation_sound_%d.mp3", n));
  // Fires, clouds, litter, spots, shards, stains, foam, the big stain, the shelf and the desk.
  if (praises != 5 + 2 + 10 + 4 + 5 + 10 + 7 + 1 + 4 + 5) throw Failure(format("%d praises", praises));
}

const Level kLevel{3, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
