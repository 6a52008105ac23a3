// Gathers the host's touches and keys, and hands them to a scene's listeners from front to back.
#pragma once

#include <map>
#include <set>
#include <variant>
#include <vector>

#include "engine/scene/input.h"

namespace quillmere {

class Node;

class InputDispatcher {
 public:
  void queueTouch(TouchPhase phase, int finger, Vec2 position);
  void queueKey(int keyCode);
  // Delivers what is queued, with at most one move for each finger.
  void deliver();
  // Ends every touch now, as cancelled.
  void liftAllFingers();
  void forget(const Node& node);

 private:
  struct TouchEvent {
    TouchPhase phase;
    int finger;
    Vec2 position;
  };
  struct Finger {
    Vec2 position;
    std::vector<Node*> claimants;  // Null where a node has gone.
  };

  void deliverEvent(const TouchEvent& event);
  void deliverEvent(int keyCode);
  void begin(const Touch& touch);
  void move(const Touch& touch);
  void end(const Touch& touch);

  std::vector<std::variant<TouchEvent, int>> queue;
  std::map<int, Finger> fingersDown;
  std::set<int> movedThisFrame;
};

InputDispatcher& inputDispatcher();

}  // namespace quillmere
