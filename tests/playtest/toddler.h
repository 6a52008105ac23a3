// The toddler beside the player. It storms for a while and rests for a while, and even from its rest it
// pounces when a step has just been completed, which is when a scene's guards are most likely to be down.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "tests/playtest/dice.h"
#include "tests/playtest/player.h"
#include "tests/playtest/simulated_game.h"

namespace quillmere::playtest {

class Toddler {
 public:
  Toddler(SimulatedGame& game, Dice& dice) : game(game), dice(dice) {}

  // Call it each frame, after the player's hand. The longer the level has made no headway, the longer the
  // toddler rests.
  void act(const Move& playersMove, std::optional<Vec2> playersPress, double secondsWithoutHeadway);

 private:
  enum class Aim { OnePlace, RecentPlaces, MovingThing, AnyThing, Anywhere };
  struct Range {
    double low, high;
  };
  struct Antic {
    Aim aim;
    Range hold, gap;  // Seconds down, and up again.
    bool drags = false;
  };
  struct Finger {
    int id;
    const Antic* antic = nullptr;
    double anticEnds = 0, nextChange = 0;
    Vec2 place, dragGoal;
    std::optional<Vec2> letGoAt;
  };

  static const Antic kDrums[], kMischief[];

  void watch(const Move& playersMove, std::optional<Vec2> playersPress);
  void remember(Vec2 press);
  void considerPouncing(const Move& playersMove, bool playerPressed, bool headway);
  void storm(double secondsWithoutHeadway);
  void startAntic(Finger& finger, bool drum, double seconds);
  void poke(Finger& finger);
  void press(Finger& finger);
  void disturb();

  Vec2 aim(const Finger& finger);
  Vec2 recentPlace();
  Vec2 someThing(bool moving);
  bool wouldLeave(Vec2 point) const;
  bool happens(double timesPerSecond) { return dice.chance(timesPerSecond * game.frameSeconds()); }
  double roll(Range range) { return dice.between(range.low, range.high); }

  SimulatedGame& game;
  Dice& dice;
  std::array<Finger, 2> fingers{{{.id = 1}, {.id = 2}}};
  std::deque<Vec2> pressed;  // Where a press has done something, the latest first.
  std::optional<Vec2> ownPress;
  Vec2 carriedTo;
  std::vector<Vec2> thingsBefore;
  bool storming = false, pouncing = false, playerWaited = true;
  double moodEnds = 0, pounceLastsUntil = 0, lastTouch = 0, backAt = 0;
};

}  // namespace quillmere::playtest
