/*
 * Checks who hears touches and keys, and in what order. Events enter through the engine or the
 * fixture's helpers, and each Listener they reach writes a line to one shared log. heard() returns
 * that log and empties it, so each check sees just what happened since the last one.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/engine.h"
#include "engine/nodes/button.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

using testing::ElementsAre;
using enum TouchPhase;
using Log = std::vector<std::string>;

struct Listener : Layer {
  Listener(std::string name, Log& log) : name(std::move(name)), log(log) {
    listenToTouches(Touches::PassOn);
    listenToKeys();
  }

  // The hook runs before claims is read and may remove this node from the tree, so the node has to
  // stay alive until the call returns.
  bool onTouchBegan(const Touch&) override {
    log.push_back(name);
    onBegan();
    return claims;
  }
  void onTouchMoved(const Touch& touch) override {
    log.push_back(name + format(" move %d to %g %g", touch.finger, touch.position.x, touch.position.y));
  }
  void onTouchEnded(const Touch& touch) override { log.push_back(name + format(" end %d", touch.finger)); }
  void onKeyReleased(int keyCode) override { log.push_back(name + format(" key %d", keyCode)); }

  std::string name;
  Log& log;
  bool claims = true;
  std::function<void()> onBegan = [] {};
};

struct Input : testing::Test, TestEngine {
  // Half the design's width and twice its height, so that mixing up window and design coordinates
  // changes the numbers.
  Input() : TestEngine({}, {384, 2048}) {}

  Listener* add(Node& parent, std::string name, int z = 0) {
    return parent.addChild(std::make_unique<Listener>(std::move(name), log), z);
  }
  Log heard() { return std::exchange(log, {}); }

  Log log;
  Layer& layer = start();
};

TEST_F(Input, TouchesGoFrontToBackUntilOneIsSwallowed) {
  Listener* parent = add(layer, "parent");
  // Hears first, as its global z outranks the others' local z.
  add(*parent, "behind", -1)->setGlobalZ(1);
  add(*parent, "shielded", -1);
  add(*parent, "top", 2);
  add(*parent, "older")->claims = false;
  Listener* newer = add(*parent, "newer");
  // Asks to swallow but refuses the touch, so the touch goes on to "older". The parent claims and
  // swallows it, which shields the child behind. Those that refused get no end.
  newer->claims = false;
  newer->listenToTouches(Touches::Swallow);
  parent->listenToTouches(Touches::Swallow);

  tap({10, 10});
  EXPECT_THAT(heard(), ElementsAre("behind", "top", "newer", "older", "parent", "behind end 0", "top end 0",
                                   "parent end 0"));
}

TEST_F(Input, AFingerMovesOnceAFrameAndNotWhileStill) {
  add(layer, "a");
  touch(Down, {0, 1024}, 0);
  touch(Down, {0, 1024}, 1);
  heard();
  // Sixteen moves come before one frame, and just the last is reported. Window point (16, 48)
  // becomes x = 32 and y = 1024 - 24 = 1000. Finger 2 never went down, so it is not heard.
  for (float x = 1; x <= 16; ++x) {
    engine.touch(Move, 0, {x, 48});
    engine.touch(Move, 1, {2 * x, 0});
    engine.touch(Move, 2, {x, x});
  }
  stepFrames(1);
  EXPECT_THAT(heard(), ElementsAre("a move 0 to 32 1000", "a move 1 to 64 1024"));

  // The same point again is no movement.
  engine.touch(Move, 0, {16, 48});
  stepFrames(2);
  EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Input, EveryTouchEndsOnceHoweverItIsLost) {
  add(layer, "a");
  touch(Down, {1, 1}, 0);
  touch(Down, {1, 1}, 1);
  heard();
  sceneRunner().pause();
  touch(Cancel, {1, 1}, 0);
  // Finger 1 is still down, so its old touch is ended before the new one begins. Pausing the scene
  // holds none of this back.
  touch(Down, {1, 1}, 1);
  releaseKey(kBackKey);
  EXPECT_THAT(heard(), ElementsAre("a end 0", "a end 1", "a", "a key 6"));

  engine.enterBackground();
  EXPECT_THAT(heard(), ElementsAre("a end 1"));
  // A touch that begins in the background is dropped, and finger 1 was already ended there, so its
  // later release adds nothing.
  touch(Down, {1, 1}, 2);
  engine.enterForeground();
  touch(Up, {1, 1}, 1);
  EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Input, ARemovedListenerHearsNoMore) {
  Listener* back = add(layer, "back");
  Listener* middle = add(layer, "middle");
  Listener* front = add(layer, "front");
  // The front listener is asked first and removes itself and the next one in mid-delivery. The
  // touch must still reach the one at the back.
  front->onBegan = [&] {
    middle->removeFromParent();
    front->removeFromParent();
  };
  touch(Down, {1, 1});
  back->removeFromParent();
  stepFrames(1);
  touch(Move, {2, 2});
  touch(Up, {2, 2});
  EXPECT_THAT(heard(), ElementsAre("front", "back"));
}

TEST_F(Input, NeitherSceneOfAFadeGetsAny) {
  add(layer, "old");
  touch(Down, {1, 1}, 1);
  heard();
  sceneRunner().replaceScene(std::make_unique<Scene>(std::make_unique<Listener>("new", log)),
                             Transition::Fade);
  // Four steps of a quarter second, with a tap and a key in each, of which neither scene may hear
  // anything.
  for (int i = 0; i < 4; ++i) {
    tap({1, 1});
    releaseKey(kBackKey);
    play(0.25);
  }
  touch(Up, {1, 1}, 1);
  tap({1, 1});
  EXPECT_THAT(heard(), ElementsAre("new", "new end 0"));
}

TEST_F(Input, AButtonTakesWhatLandsOnItThroughTheWholeTransform) {
  addPicture("button.png", 100, 100);
  add(layer, "scene");
  Layer* popUp = layer.addLayer({.scale = 0.5f});
  Button* button = popUp->addChild(std::make_unique<Button>("button.png"), {384, 512}, {.opacity = 0});
  // Without a handler, and fully transparent, the button still takes the tap from the scene behind
  // it.
  tap({400, 512});
  EXPECT_THAT(heard(), ElementsAre());

  std::vector<ButtonEvent> events;
  button->setHandler([&](Button&, ButtonEvent event) { events.push_back(event); });
  tap({400, 512});
  touch(Down, {400, 512});
  // At half scale the button ends at x = 409, so 420 is outside and the release counts as
  // cancelled. Unscaled it would reach 434.
  touch(Move, {420, 512});
  touch(Up, {420, 512});
  touch(Down, {400, 512});
  touch(Cancel, {400, 512});

  popUp->setVisible(false);
  tap({384, 512});
  popUp->setVisible(true);
  // A scale of zero leaves no area to hit and no inverse transform, so the tap goes to the scene.
  popUp->setScale(0);
  tap({384, 512});
  EXPECT_THAT(heard(), ElementsAre("scene", "scene end 0", "scene", "scene end 0"));
  using enum ButtonEvent;
  EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Moved, Cancelled, Began, Cancelled));
}

}  // namespace
}  // namespace quillmere
