// A callback that a node's scene fires later, once or again and again.
#pragma once

#include <functional>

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
  void every(float interval);
  // Fires `repeats` + 1 times.
  void every(float interval, float firstAfter, int repeats = kEndless);
  void cancel();
  bool pending() const;
};

}  // namespace quillmere
