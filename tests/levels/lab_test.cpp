// Level 3 under fingers that do not do as they are told.
#include <gtest/gtest.h>

#include "levels/lab/lab_cleaning.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::lab {
namespace {

struct LabLevel : testing::Test {
  // Stops when the panel offers the tool, then lifts the finger and waits two seconds so that a
  // test starts with everything at rest.
  Lab_Cleaning& playUntilOffered(Tool tool) {
    Lab_Cleaning& scene =
        run.playUntil<Lab_Cleaning>([tool](const Lab_Cleaning& now) { return now.panel.offered == tool; });
    run.lift();
    run.wait(2);
    return scene;
  }

  // The rack is tapped first because the tubes are put into it, and 0.7 s is left for it to stand
  // up.
  Desk& playUntilTheRackStands() {
    Desk& desk =
        run.playUntil<Lab_Cleaning>([](const Lab_Cleaning& now) { return now.stage == Stage::Desk; }).desk;
    run.lift();
    run.tap(desk.deskObjects[Desk::kRack].sprite);
    run.wait(0.7);
    return desk;
  }

  playtest::Playthrough run{{.level = 3, .skipStory = true}};
};

TEST_F(LabLevel, TheDustbinButtonAnswersOnce) {
  Lab_Cleaning& scene = playUntilOffered(kDustbin);
  run.tap(scene.litter.floorPieces[1].sprite);
  EXPECT_EQ(scene.litter.heldPiece, 0);

  run.tap(buttonPos(kDustbin));
  run.waitUntil([&] { return scene.busyAnchor->idle(); });
  // The dustbin is idle again but its button has already been used. A second answer would disturb
  // the panel, and the brush's button would not end at its place.
  run.tap(buttonPos(kDustbin));
  playUntilOffered(kBrush);
  EXPECT_NEAR(scene.panel.sideButtons[kBrush]->position().x, buttonPos(kBrush).x, 1);
}

TEST_F(LabLevel, TheTweezersCannotBeTakenAgainWhileTheyCarryAShard) {
  Lab_Cleaning& scene = playUntilOffered(kTweezers);
  run.press(buttonPos(kTweezers));
  // The tool works at reachOf from the finger, so this brings the tweezers onto the shard.
  run.dragTo(scene.shards.shards[1].home - reachOf(kTweezers));
  // A second finger taps the tweezers' button while the first is still carrying the shard. The
  // button must still end at its own place.
  run.tap({15, buttonPos(kTweezers).y}, 1);
  run.lift();
  run.wait(2);
  EXPECT_NEAR(scene.panel.sideButtons[kTweezers]->position().x, buttonPos(kTweezers).x, 1);
}

TEST_F(LabLevel, OneFireAtATimeGoesOutAndKeepsItsProgressOverARelease) {
  Lab_Cleaning& scene = playUntilOffered(kExtinguisher);
  const Sprites& fires = scene.rubbing.fires;
  // The nozzle reaches both fires from here, so the test can see which of them a move acts on.
  const Vec2 betweenTwoFires = Vec2{168, 500} - reachOf(kExtinguisher);
  const auto spray = [&](int moves) {
    run.press(buttonPos(kExtinguisher));
    for (int move = 0; move < moves; ++move) run.dragTo(betweenTwoFires + Vec2{0, move % 2 ? 2.0f : 0});
    run.lift();
    run.wait(2);
  };
  spray(124);
  // 124 moves take 2 each from 255, which leaves 7.
  EXPECT_EQ(fires[0]->opacity(), 7);
  EXPECT_EQ(fires[1]->opacity(), 255);
  EXPECT_EQ(run.trace().count("once fire_Extinguisher_sprayk.mp3"), 2);
  spray(2);
  EXPECT_EQ(fires[0]->opacity(), 0);
  // Of the two further moves, the first puts out fire 0 and the second takes 2 from fire 1. Had
  // both fires lost strength together, fire 1 would be far lower.
  EXPECT_EQ(fires[1]->opacity(), 253);
  EXPECT_NEAR(scene.rubbing.progressFrame->percentage(), 126 * 0.16, 0.01);
}

TEST_F(LabLevel, ATubeCaughtOnItsWayHomeStillEndsThere) {
  const Movable& tube = playUntilTheRackStands().deskObjects[3];
  run.press(tube.sprite);
  run.dragTo({100, 800});
  run.lift();
  run.wait(0.1);
  // The tap interrupts the flight after a tenth of a second and lets go at once, so the tube has
  // to set off for home again.
  run.tap(tube.sprite);
  run.wait(1.5);
  EXPECT_LT((tube.sprite->position() - tube.home).length(), 1);
}

TEST_F(LabLevel, EndsOnceWhenTheBooksAreTappedJustBeforeTheLastTubeGoesIn) {
  Desk& desk = playUntilTheRackStands();
  for (int tube : {3, 4, 5}) {
    // The books are tapped right before the last tube, so both of the last two tasks end close
    // together. The applause must still come once.
    if (tube == 5) run.tap(desk.deskObjects[Desk::kBooks].sprite);
    run.press(desk.deskObjects[tube].sprite);
    run.dragTo(desk.deskObjects[Desk::kRack].home - Lab_Cleaning::kObjectFromFinger);
    run.lift();
  }
  run.wait(3);
  EXPECT_EQ(run.trace().count("Claping.mp3"), 1);
}

}  // namespace
}  // namespace quillmere::lab
