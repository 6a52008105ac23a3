// A green playtest is worth something only if it can turn red.
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "levels/fairy/fairy_to_human.h"
#include "tests/playtest/playthrough.h"

namespace quillmere::playtest {
namespace {

using fairy::Fairy_To_Human;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Tests the playthrough driver itself: a spoiled run must end in a Failure that names its cause,
// canSee() must refuse what is covered, shrunk, transparent or under a hidden parent, and a test
// must be able to steer by hand before finish() plays on. Each test works on level 1 through a
// Playthrough of its own.
TEST(Playtest, SaysWhatKeptALevelFromEndingWell) {
  const struct {
    void (*spoil)(Fairy_To_Human&);
    const char* complaint;
  } cases[] = {
      {[](Fairy_To_Human& scene) { scene.panel.toolThumbs[1]->setVisible(false); }, "which cannot be seen"},
      {[](Fairy_To_Human&) { sceneRunner().pause(); }, "stalled"},
      {[](Fairy_To_Human&) { audio().loop("shower.mp3"); }, "shower.mp3 still sounds"},
      {[](Fairy_To_Human&) { playSound("nowhere.mp3"); }, "nowhere.mp3 is missing"},
      {[](Fairy_To_Human&) { playSound("Pluck.mp3"); }, "but it came 4 times"},
  };
  for (const auto& [spoil, complaint] : cases) {
    // A fresh run for each case, so that one spoiled scene cannot cause the next case's complaint.
    Playthrough run({.level = 1});
    spoil(run.playUntil<Fairy_To_Human>());
    EXPECT_THAT([&run] { run.finish(); }, ThrowsMessage<Failure>(HasSubstr(complaint)));
  }
}

TEST(Playtest, SeesOnlyWhatAChildCould) {
  Playthrough run({.level = 1, .frame = {1080, 1920}, .banner = 480});
  Layer* holder = run.game.layer().addLayer();
  const auto add = [holder](Vec2 at, NodeSetup setup = {}) {
    return holder->addSprite("Next_btn.png", at, setup);
  };
  const Sprite* atTheEdge = add({-10, 500});

  EXPECT_TRUE(canSee(atTheEdge));
  // The sprite stands at x = -10, so a positive x shows that the tap area was cut to the part on
  // the screen.
  EXPECT_GT(tap(atTheEdge).area.x, 0);
  EXPECT_FALSE(canSee(add({300, 1200})));  // Under the banner.
  EXPECT_FALSE(canSee(add({300, 500}, {.scale = 0})));
  EXPECT_FALSE(canSee(add({300, 500}, {.opacity = 0})));
  holder->setVisible(false);
  EXPECT_FALSE(canSee(atTheEdge));
}

TEST(Playtest, ATestCanTouchByHandAndHandBack) {
  Playthrough run({.level = 1, .skipStory = true, .frame = {1080, 1920}, .banner = 90});
  Fairy_To_Human& scene = run.playUntil<Fairy_To_Human>();
  run.wait(3);
  run.press(scene.panel.toolThumbs[1], 1);
  run.dragTo({100, 900}, 1);
  EXPECT_LT((scene.panel.held()->position() - Vec2{100, 900}).length(), 1);
  // The finger is still down with the tool in it, and finish() has to carry on from there.
  run.finish();
}

}  // namespace
}  // namespace quillmere::playtest
