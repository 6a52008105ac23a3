// A game with its player, and in a rough run the toddler. Tests can also take over and touch by hand.
// Whatever goes wrong is thrown, as a Failure or as the engine's FatalError.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/key_value_store.h"
#include "tests/playtest/hand.h"
#include "tests/playtest/toddler.h"

namespace quillmere::playtest {

class Playthrough {
 public:
  explicit Playthrough(const Options& options) : game(options) {}

  // Lets the player play to the end. After a careful run of a whole level, checks what its file expects.
  void finish();
  // Lets the player play until the condition holds. Its finger stays as it is then, perhaps down.
  void playUntil(const std::function<bool()>& condition);
  template <class Class>
  Class& playUntil(const std::function<bool(const Class&)>& condition = [](const Class&) { return true; }) {
    playUntil([&] { return scene<Class>() && condition(*scene<Class>()); });
    return *scene<Class>();
  }
  // The running scene's layer, or null if it is of another class.
  template <class Class>
  Class* scene() const {
    return dynamic_cast<Class*>(&game.layer());
  }

  // By hand, on anything, seen or not. Each takes one frame, and a tap two.
  void press(Spot spot, int finger = kPlayersFinger);
  void dragTo(Spot spot, int finger = kPlayersFinger);
  void lift(int finger = kPlayersFinger);
  void tap(Spot spot, int finger = kPlayersFinger);
  // Lets time pass with the player's hands off.
  void wait(double seconds);
  void waitUntil(const std::function<bool()>& condition, double atMost = 60);

  TraceView trace() const { return game.trace(); }

  SimulatedGame game;

 private:
  struct Reward {
    double time;
    RewardEvent event;
  };

  void playFrame();
  void endFrame();
  void answerVideos();
  void watchHeadway(const Move& move);
  void checkExpectations();
  Vec2 onScreen(Spot spot) const;

  Dice dice{game.options.seed};
  Hand hand{game};
  Toddler toddler{game, dice};
  Player player;
  int playersScene = 0;

  int videosAnswered = 0;
  std::vector<Reward> rewards;

  // Headway is anything that the scene has not done before: a new sound or a new stored key.
  std::set<std::string> seenInScene;
  Event lastHeadway;
  std::size_t eventsRead = 0, levelStart = 0;
  bool touchedByHand = false;
  // What a level is expected to store holds only for a game with no earlier progress.
  bool hadProgress = files().exists(files().writablePath() + KeyValueStore::kFileName);
};

}  // namespace quillmere::playtest
