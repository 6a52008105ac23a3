// Plays level 8.
#include "levels/boy_makeover/boy_make_over.h"
#include "tests/playtest/any_of.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace boy_makeover;

// The seed decides which target comes first.
template <int N>
Vec2 openTarget(const Numbered<Sprite*, N>& targets, std::string_view what) {
  // Only targets that isOpen accepts are candidates, so a piece already dealt with is not
  // approached again. The label names the draw.
  return anyOf(targets, what, BoyMakeOver::isOpen)->position();
}

// Between two pieces of dirt, the scaler itself is what a child sees on its thumbnail's place.
Move pickTool(const BoyMakeOver& scene) {
  const bool scalerRests = scene.toolNo == kScaler && !scene.thumb()->visible();
  return grab(scalerRests ? scene.held() : scene.thumb());
}

// Tools that work over an area are rubbed across a zone or a film; tools that work on single marks
// are carried to one mark that is still open. The negated lift moves the finger away from the goal
// so that the tool, not the finger, arrives there.
Move useTool(const BoyMakeOver& scene) {
  switch (scene.toolNo) {
    case kMouthSpray: return rub(kTongueZone, -kProbeLift);
    case kBrush: return rub(scene.mouth.yellowFilm, -kProbeLift);
    case kScaler: return carryTo(openTarget(scene.mouth.dirtPieces, "dirt"), {10, -40});
    case kShavingCream:
    case kTrimmer: return rub(kBeardZone, -kToolLift);
    case kRazor: return carryTo(openTarget(scene.shave.razorZones, "cheek"), -kToolLift);
    case kPimpleRemover: return carryTo(openTarget(scene.pimples.pimpleSpots, "pimple"), -kToolLift);
    case kCream: return carryTo(openTarget(scene.pimples.creamSpots, "mark"), -kToolLift);
    case kMaskBrush:
    case kWaterSpray: return rub(kFaceZone, -kProbeLift);
    case kTissue:
    case kPerfume: return rub(kFaceZone, -kToolLift);
    case kGoggles: return carryTo(kFaceZone.centre(), -kToolLift);
  }
  // Reached when toolNo matches none of the thirteen tools above.
  return wait();
}

// Chooses one move from the scene's current step and keeps nothing between calls. Busy leaves the
// switch and waits.
Move play(const BoyMakeOver& scene) {
  switch (scene.stepNo) {
    case Step::TapMouth: return tap(placeOf(scene.toolProbe));
    case Step::PickTool: return pickTool(scene);
    case Step::ToolHeld: return useTool(scene);
    case Step::Busy: break;
  }
  return wait();
}

// From the last such event to what follows it.
void expectGapFromLast(TraceView trace, std::string_view from, std::string_view to, double seconds) {
  while (trace.count(from) > 1) trace = trace.after(from);
  // Each pass cuts the view just behind an occurrence, until one is left. With eight scaler
  // sounds, seven cuts leave the eighth, and the gap is measured from there. The view is passed by
  // value, so the caller's trace stays whole.
  trace.expectGap(from, to, seconds);
}

void expect(const TraceView& trace) {
  trace.expectGap("scene BoyMakeOverStory", "BMOV_1.mp3", 1);
  trace.expectInOrder(
      {"BMOV_2.mp3",        "BMOV_3.mp3",         "scene BoyMakeOver",  "pop_up_open.mp3",
       "FaceSpray.mp3",     "brushing_teeth.mp3", "scaler_Dentist.mp3", "ShavingFoam.mp3",
       "Trimmer_Vormi.mp3", "QUV_cut.mp3",        "Pimple.mp3",         "cream_squeezk.mp3",
       "BB_Cream.mp3",      "cleaningSpray2.mp3", "EJQ_cotton_rub.mp3", "perfume_spray.mp3",
       "bubble_pop.mp3",    "Claping.mp3",        "cheer.mp3",          "store LevelOpen_9 true"});

  trace.expectCount("once scaler_Dentist.mp3", 8);
  trace.expectCount("QUV_cut.mp3", 2);
  trace.expectCount("Pimple.mp3", 3);
  trace.expectCount("cream_squeezk.mp3", 3);
  trace.expectCount("woosh.mp3", 10);
  // Thirteen tools less those two gives 11.
  trace.expectCount("tool_return.mp3", 11);  // All but the scaler and the goggles.

  trace.expectGap("pop_up_open.mp3", "MacroTool_Come.mp3", 0.8);
  trace.expectGap("tool_return.mp3", "MacroTool_Come.mp3", 1.5);
  // The gap starts at the eighth scaler sound, because the earlier ones are followed by more dirt
  // and not by the page turn. It adds up to 5.4 seconds.
  expectGapFromLast(trace, "once scaler_Dentist.mp3", "woosh.mp3",
                    2.8 + 2.6);  // The pop-up closes, the panel rises.
  expectGapFromLast(trace, "QUV_cut.mp3", "tool_return.mp3", 1);
  // Measured from the third squeeze, 7.6 seconds in total.
  expectGapFromLast(trace, "cream_squeezk.mp3", "woosh.mp3",
                    5.5 + 2.1);  // The cream soaks in, the page turns.
  trace.expectGap("bubble_pop.mp3", "store LevelOpen_9", 1.1);
}

const Level kLevel{8, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
