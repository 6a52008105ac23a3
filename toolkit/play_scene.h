// The base of the scenes in which the child plays, and of the activities that they are made of.
#pragma once

#include <functional>

#include "toolkit/hints.h"
#include "toolkit/level_scene.h"
#include "toolkit/numbered.h"
#include "toolkit/praise.h"
#include "toolkit/progress_panel.h"

namespace quillmere {

// Everything is public: a scene's activities work on it, and playtest's players look at it.
class PlayScene : public LevelScene {
 public:
  // A closed pop-up with its veil; it opens by growing to scale 1.
  Layer* addPopUp(const std::string& veil, int z = 0);
  // Moves the held sprite to the finger, and returns it.
  Sprite* carry(Sprite* held, Vec2 offset = {});
  void lockFor(float seconds);
  // Plays a rub sound into `loopSoundId`, unless the guard is busy, and then keeps that busy for a while.
  void playThrottled(const std::string& file, float seconds, Node& guard);
  void playThrottled(const std::string& file, float seconds) { playThrottled(file, seconds, *busyAnchor); }
  // Cuts off the held tool's sound, and its throttle with it.
  void stopToolSound();
  // The released tool flies to `homePos` and gives way to its icon; `onHome`, if any, then reopens the step.
  void tool_touch_end_method(Node* tool, Node* icon, std::function<void()> onHome = {});

  bool touchLock = false;  // No new touch is taken: a tool is held, or something is under way.
  Timer touchmanage{*this, [this] { touchLock = false; }};
  Vec2 homePos;                // Where the held tool was picked up.
  SoundId loopSoundId = 0;     // The held tool's sound.
  Node* busyAnchor = nullptr;  // A fixed node; the scene is busy while it runs an action.
  HintHand* hintHand = nullptr;
};

// One part of a play scene with its own nodes and handlers, kept as a member of that scene.
template <class Owner>
class Activity {
 public:
  explicit Activity(Owner& owner) : scene(owner) {}

 protected:
  Owner& scene;
};

// The cue of a dragged thing reaching its target.
void Intersects_Sound();

}  // namespace quillmere
