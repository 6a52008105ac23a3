// A callback that a node's scene fires later, once or again and again.
#pragma once

#include <functional>

#include "engine/core/ticks.h"
#include "engine/scene/action.h"

namespace quillmere {

class Node;

// Keep it as a member of its owner, or of something that the owner holds. Starting a pending timer
// restarts its wait and never doubles it.
class Timer {
 public:
  Timer(Node& owner, std::function<void()> callback);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void after(float seconds);
  // First fires after one interval. An interval of 0 means every frame.
  void every(float seconds);
  // Fires `repeats` + 1 times.
  void every(float seconds, float firstAfter, int repeats = kEndless);
  void cancel();
  bool pending() const { return isPending; }

 private:
  friend class Scheduler;

  Node& owner;
  std::function<void()> callback;
  Ticks interval = 0, wait = 0, countedUntil = 0;
  std::uint32_t repeatsLeft = 0;
  bool isPending = false;
};

}  // namespace quillmere
