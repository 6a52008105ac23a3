// A thing that the child puts away: a piece of litter, a shard, or an object on the tray or the desk.
#pragma once

#include <functional>

#include "toolkit/play_scene.h"

namespace quillmere::lab {

// The z of such a thing once it has been lifted and has come back.
constexpr int kRestingZ = 1;

struct Movable {
  Sprite* sprite = nullptr;
  Vec2 home;
  bool putAway = false;

  bool left() const { return !putAway; }
  bool canBeTakenAt(Vec2 point) const { return left() && sprite->contains(point); }
  // Ends whatever it was doing, a flight home too.
  void catchHold(int z) const;
  // Flies home as `flight` says, and wobbles there.
  void sendHome(const Action& flight, const Action& then) const;
};

template <int N>
Numbered<Movable, N> addMovables(Node& scene, NumberedName picture, const Vec2 (&homes)[N],
                                 const NodeSetup& setup = {}) {
  Numbered<Movable, N> things;
  for (int n : things.numbers()) things[n] = {scene.addSprite(picture(n), homes[n - 1], setup), homes[n - 1]};
  return things;
}

// The first that is not yet put away, or null.
template <int N>
const Movable* firstLeft(const Numbered<Movable, N>& things) {
  const int number = things.find(std::mem_fn(&Movable::left));
  return number ? &things[number] : nullptr;
}

}  // namespace quillmere::lab
