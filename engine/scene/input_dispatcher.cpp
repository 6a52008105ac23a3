/*
 * Holds touches and keys between frames, then hands them to the listening nodes of the scene.
 * Queueing only stores an event; `deliver` works through the queue in order. A touch that goes
 * down is offered from front to back, and the nodes that claim it are kept for that finger and get
 * its moves and its end. Claimants are bare pointers, so a node must go through `forget` before it
 * is deleted.
 */
#include "engine/scene/input_dispatcher.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/scene_runner.h"

namespace quillmere {
namespace {

bool sceneTakesInput() { return sceneRunner().scene() && !sceneRunner().changingScene(); }

// Children are sorted back to front, hence the reverse walk. Those with a z of 0 or more lie
// before their parent: z values of -1, 0 and 2 give 2, 0, the parent, -1.
void collectFrontToBack(Node& node, std::vector<Node*>& listeners) {
  auto child = node.children().rbegin();
  const auto last = node.children().rend();
  for (; child != last && (*child)->z() >= 0; ++child) collectFrontToBack(**child, listeners);
  if (node.touchMode() || node.listensToKeys()) listeners.push_back(&node);
  for (; child != last; ++child) collectFrontToBack(**child, listeners);
}

// A listener that a handler removes stays in memory until the end of the frame, but is no longer on stage.
std::vector<Node*> listenersFrontToBack() {
  std::vector<Node*> listeners;
  if (sceneTakesInput()) collectFrontToBack(*sceneRunner().scene(), listeners);
  std::ranges::stable_sort(listeners, std::greater{}, &Node::globalZ);
  return listeners;
}

}  // namespace

void InputDispatcher::queueTouch(TouchPhase phase, int finger, Vec2 position) {
  // Down, move, move for one finger becomes down and one move to the last position. A down or a
  // lift in between ends the search, so that no move slips to the wrong side of it.
  for (auto queued = queue.rbegin(); phase == TouchPhase::Move && queued != queue.rend(); ++queued) {
    auto* last = std::get_if<TouchEvent>(&*queued);
    if (!last || last->finger != finger) continue;
    if (last->phase != TouchPhase::Move) break;
    last->position = position;
    return;
  }
  queue.emplace_back(TouchEvent{phase, finger, position});
}

void InputDispatcher::queueKey(int keyCode) { queue.emplace_back(keyCode); }

void InputDispatcher::deliver() {
  movedThisFrame.clear();
  // Events that a handler queues go into the fresh queue and wait for the next delivery.
  for (const auto& queued : std::exchange(queue, {})) {
    std::visit([this](const auto& event) { deliverEvent(event); }, queued);
  }
}

void InputDispatcher::deliverEvent(int keyCode) {
  for (Node* node : listenersFrontToBack()) {
    if (node->onStage() && node->listensToKeys()) node->onKeyReleased(keyCode);
  }
}

void InputDispatcher::deliverEvent(const TouchEvent& event) {
  const Touch touch{event.finger, event.position, event.phase == TouchPhase::Cancel};
  const auto down = fingersDown.find(event.finger);
  if (event.phase == TouchPhase::Down) {
    // The host lost this finger's lift.
    if (down != fingersDown.end()) end({event.finger, down->second.position, true});
    begin(touch);
  } else if (down != fingersDown.end()) {
    event.phase == TouchPhase::Move ? move(touch) : end(touch);
  }
}

void InputDispatcher::begin(const Touch& touch) {
  Finger& finger = fingersDown[touch.finger];
  finger.position = touch.position;
  for (Node* node : listenersFrontToBack()) {
    if (!node->onStage() || !node->touchMode() || !node->onTouchBegan(touch)) continue;
    // A handler may claim the touch and also remove its node. The node has then left the engine
    // already, and a pointer stored now would outlast it.
    if (node->onStage()) {
      node->knownToEngine = true;
      finger.claimants.push_back(node);
    }
    if (node->touchMode() == Touches::Swallow) break;
  }
}

void InputDispatcher::move(const Touch& touch) {
  Finger& finger = fingersDown[touch.finger];
  if (touch.position == finger.position || !movedThisFrame.insert(touch.finger).second) return;
  finger.position = touch.position;
  if (!sceneTakesInput()) return;
  for (Node* node : finger.claimants) {
    if (node) node->onTouchMoved(touch);
  }
}

void InputDispatcher::end(const Touch& touch) {
  if (sceneTakesInput()) {
    for (Node* node : fingersDown[touch.finger].claimants) {
      if (node) node->onTouchEnded(touch);
    }
  }
  fingersDown.erase(touch.finger);
}

void InputDispatcher::liftAllFingers() {
  // A touch still in the queue has to begin before it can be cancelled; left there, it would begin
  // after the lift.
  deliver();
  while (!fingersDown.empty()) {
    const auto& [id, finger] = *fingersDown.begin();
    end({id, finger.position, true});
  }
}

void InputDispatcher::forget(const Node& node) {
  // Nulled, not erased, because `move` or `end` may be looping over this list when a handler
  // removes a node.
  for (auto& [id, finger] : fingersDown) std::ranges::replace(finger.claimants, &node, nullptr);
}

}  // namespace quillmere
