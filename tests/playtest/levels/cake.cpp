// Plays level 9.
#include "levels/cake/cake_making_view.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace cake;

// The cream is always one that takes a video to unlock.
int wantedItem(int category) {
  // The item number depends on the label alone within a run. decorate asks again on each call and
  // compares the answer with the cake, so a number that changed between calls would keep it from
  // ever finishing.
  return category == kCream ? choice("cream", 6, 10) : choice("topping", 1, 10);
}

// Works out the next tap from what the cake shows now: an open pop-up first, then the cream, then
// the topping, then the done button. Nothing is remembered, so a tap without effect is simply
// tried again.
Move decorate(const Decoration& decoration) {
  if (decoration.watchPopup->isOpen()) return tap(&decoration.watchPopup->watchButton());
  const ItemPanel& panel = *decoration.panel;
  for (int category : {kCream, kTopping}) {
    const int item = wantedItem(category);
    // The layer's picture carries the category and item number, so a match means that this
    // category is finished.
    if (decoration.decoLayers[category]->pictureName() == format("QMCM_PanelUse_%d_%d.png", category, item))
      continue;
    // The category has to be open before its thumbnails can be looked for in the panel.
    if (decoration.decoCategory != category) return tap(decoration.categoryButtons[category]);
    if (canSee(panel.thumb(item))) return tap(panel.thumb(item));
    // From page 0 the way is forward, from a later page it is back. This reaches the item as long
    // as the panel has two pages.
    return tap(panel.page() == 0 ? &panel.nextArrow() : &panel.previousArrow());
  }
  return tap(decoration.doneButton);
}

// Watch asks for a video, and the player sits through it before it tries the item again.
struct Video {
  // A time on the clock of now(). The starting 0 means that no video is running.
  double over = 0;
};

Move play(const CakeMakingView& scene, Video& video) {
  // Pushed forward on each call that finds the pop-up open, so the wait counts from the last such
  // call. If that was at 40.0, the player stays off the cake until after 41.5.
  if (scene.decoration.watchPopup->isOpen()) video.over = now() + 1.5;
  switch (scene.stepNo) {
    case Step::PickTool: return grab(scene.carrying.tool());
    case Step::PickEgg: return grab(anyOf(scene.eggs.plateEggs, "egg", canSee));
    case Step::PickGrinder: return grab(scene.grinder.grinderThumb);
    case Step::ToolHeld: return carryTo(scene.dropTarget, {0, -60});
    case Step::EggHeld:
    case Step::GrinderHeld: return carryTo(scene.dropTarget);
    case Step::TapGrinder: return grab(scene.grinder.grinder);
    case Step::Grinding: return rub(Rect{140, 480, 160, 50});
    case Step::OpenDoor: return tap(scene.baking.ovenDoor);
    case Step::CloseDoor: return tap(scene.baking.ovenDoorOpen);
    case Step::StartOven:
    case Step::StopOven: return tap(scene.baking.ovenButton);
    case Step::Decorate:
      // The open pop-up is tested as well because the line above has just moved the end of the
      // video into the future. Without that test the watch button would not be tapped.
      return scene.decoration.watchPopup->isOpen() || now() > video.over ? decorate(scene.decoration)
                                                                         : letGo();
    case Step::PickFlower: return grab(anyOf(scene.bouquet.flowerThumbs, "flower", canSee));
    case Step::FlowerHeld: return carryTo(scene.bouquet.outline());
    // Keeps the finger off the button until the closing particles stop.
    case Step::TapNext: return scene.endParticle->emitting() ? letGo() : tap(scene.sceneNextButton);
    case Step::Busy: break;
  }
  return wait();
}

// Expects a view that ends before the oven opens. The pouring sounds occur twice in the order
// below, once for each of two separate steps.
void expectMixing(const TraceView& trace) {
  trace.expectInOrder({"sauce_pour.mp3", "jump_once.mp3", "egg_crack.mp3", "pouring-milk.mp3",
                       "SaltSound.mp3", "sauce_pour.mp3", "spoon_stir.mp3", "butter_apply.mp3",
                       "pouring-milk.mp3"});
  trace.expectCount("jump_once.mp3", 3);
  trace.expectCount("egg_crack.mp3", 3);
  trace.expectGap("bubble_pop.mp3", "loop sauce_pour.mp3", 1);
  trace.expectGap("bubble_pop.mp3", "ToolCome.mp3", 4.2);
  trace.expectGap("loop sauce_pour.mp3", "stop sauce_pour.mp3", 2);
  trace.expectGap("loop pouring-milk.mp3", "stop pouring-milk.mp3", 2);
  trace.expectGap("loop SaltSound.mp3", "stop SaltSound.mp3", 3);
  trace.expectGap("loop spoon_stir.mp3", "stop spoon_stir.mp3", 1.5);
  trace.expectGap("egg_crack.mp3", "ToolsBack.mp3", 1.11);
}

void expect(const TraceView& trace) {
  trace.expectGap("loop walk_man.mp3", "stop walk_man.mp3", 2.5);
  trace.expectGap("stop walk_man.mp3", "CakeMakingViewStoryStart.mp3", 1);
  // Cutting the trace at both ends keeps sounds of the story and of the decorating, such as
  // further bubble pops, out of the mixing counts and gaps.
  expectMixing(trace.after("scene CakeMakingView").before("ovenopen.mp3"));

  trace.expectInOrder({"ovenopen.mp3", "maker_oven_open.mp3", "maker_oven_on_off_button.mp3", "oven_ok.mp3",
                       "maker_oven_on_off_button.mp3", "ui_popup.mp3", "arrow_tap.mp3", "store Cream true",
                       "Dravo_zoom_in_sfx.mp3", "Dravo_zoom_out_sfx.mp3", "cheer.mp3",
                       "scene CakeMakingViewStoryEnd", "CakeMakingViewStoryEnd.mp3",
                       "store LevelOpen_10 true"});
  trace.expectGap("maker_oven_on_off_button.mp3", "oven_ok.mp3", 6.3);
  // Counted from the zoom on, so the pops heard while mixing and baking do not add to the five.
  trace.after("Dravo_zoom_in_sfx.mp3").expectCount("bubble_pop.mp3", 5);
  trace.expectGap("Dravo_zoom_out_sfx.mp3", "cheer.mp3", 0.5);
  trace.expectCount("store LevelOpen_10", 1);
}

const Level kLevel{9, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
