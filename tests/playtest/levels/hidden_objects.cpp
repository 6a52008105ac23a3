// Plays level 2.
#include "levels/hidden_objects/hidden_object_view.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace hidden_objects;

struct Memory {
  // Stays true once set. The hint disappears again, and without this the player would go back to
  // the magnifier each time.
  bool sawHint = false;
};

// Asks the magnifier once, and finds the rest by matching the thumbnails.
Move play(const HiddenObject_View& scene, Memory& memory) {
  const Search& search = scene.search;
  // The search gives 0 when no thumbnail is at the wanted opacity, so slot 0 stands for nothing to
  // look for.
  const int slot = search.thumbs.find(
      [](const Search::Thumb& thumb) { return thumb.item && thumb.sprite->opacity() == kWanted; });
  if (scene.touchLock || !slot) return wait();

  memory.sawHint |= scene.magnifier.hintParticle->visible();
  // Tapped until the hint has been seen once, in case a tap comes to nothing.
  if (!memory.sawHint) return tap(scene.magnifier.button);
  // Waits for the hint to vanish, then taps the room item whose number the thumbnail carries.
  return scene.magnifier.hintParticle->visible() ? wait() : tap(search.roomItems[search.thumbs[slot].item]);
}

void expect(const TraceView& trace) {
  trace.expectGap("scene HiddenObject_Story", "HidenStory_1_S.mp3", 1);
  trace.expectInOrder({"HidenStory_2_S.mp3", "HidenStory_3_S.mp3", "scene HiddenObject_View", "touch_.mp3",
                       "magical_stars.mp3", "starTouch.mp3", "popup_open.mp3", "Claping.mp3", "cheer.mp3",
                       "store LevelOpen_3 true"});
  // Each target found gives each of these sounds once.
  for (const char* onceForEachTarget : {"starTouch.mp3", "jump_once.mp3", "add.mp3"})
    trace.expectCount(onceForEachTarget, kTargets);
  trace.expectGap("popup_open.mp3", "jump_once.mp3", 2.1);
  trace.expectGap("popup_open.mp3", "cheer.mp3", 8.3);
}

const Level kLevel{2, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
