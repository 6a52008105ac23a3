// Turns a player's moves into the touches of one finger, at a human pace.
#pragma once

#include <optional>

#include "tests/playtest/player.h"
#include "tests/playtest/simulated_game.h"

namespace quillmere::playtest {

constexpr int kPlayersFinger = 0;

// A step of at most `distance` from one point towards another.
Vec2 towards(Vec2 from, Vec2 to, float distance);

// Whether the move is a press on something that a child could not see.
bool isRefused(const Move& move);

class Hand {
 public:
  explicit Hand(SimulatedGame& game) : game(game) {}

  // One frame's worth of the move. Gives the point on the screen if the finger came down.
  std::optional<Vec2> perform(const Move& move);

  // Seconds for which a press must have been wanted before it is made.
  double reactionTime = 0.25;

 private:
  std::optional<Vec2> press(const Move& move, Vec2 point);
  Vec2 nextTurnOfRub(const Rect& box);
  void glide(Vec2 point);

  SimulatedGame& game;
  double wanted = 0, pressedAt = 0;
  std::optional<Move> heldFor;  // The tap or grab that put the finger down, while nothing else has followed.
  int wiggles = 0, turns = 0;
};

}  // namespace quillmere::playtest
