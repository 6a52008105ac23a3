// The game clock and everything that runs on it. Only what is running is listed, so idle nodes cost nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ticks.h"
#include "engine/scene/node.h"

namespace quillmere {

class Timer;

class Scheduler {
 public:
  // Actions in the order of their starting, then timers, then the nodes that advance themselves.
  void step(Ticks frame);
  bool paused() const { return isPaused; }
  void setPaused(bool paused) { isPaused = paused; }

  // A callback's true moment lies somewhere inside the frame. What it starts is timed from there, so a chain
  // of callbacks keeps pace with one long action at any frame rate.
  void callbackComesEarlyBy(Ticks early);

  ActionId start(Node& node, Action action);
  void stop(const Node& node, ActionId id);
  void stopActions(const Node& node);

  void start(Timer& timer);
  void stop(Timer& timer);

  void setAdvancing(Node& node, bool advancing);
  // Drops the node's actions, timers and advancing.
  void forget(Node& node);

 private:
  struct Running {
    ActionId id;
    Node* node;
    Action action;
    Ticks steppedUntil;  // Lags behind the clock after a pause in mid-frame.
    bool stopped = false;
  };

  void stepAction(Running& running);
  void stepTimer(std::size_t slot);
  static void finish(Running& running);
  Ticks startOf(const Node& node) const;

  Ticks now = 0, frameStart = 0, moment = 0;
  bool isPaused = false;
  std::uint64_t actionsStarted = 0;
  // Callbacks add to and stop these while they are walked: entries are only marked or nulled, and swept out
  // at the end of the step.
  std::vector<std::unique_ptr<Running>> actions;
  std::vector<Timer*> timers;
  std::vector<Node*> advancingNodes;
};

Scheduler& scheduler();

}  // namespace quillmere
