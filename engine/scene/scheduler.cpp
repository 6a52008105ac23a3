/*
 * Moves one clock on by a frame and lets actions, timers and self-advancing nodes catch up with
 * it. Actions and timers remember up to when they have been counted, so one that a pause skipped
 * in mid-frame makes up the time in the next step. Stopping marks or nulls an entry and starting
 * appends one, which keeps the indices valid while callbacks run. The shared moment is when the
 * current callback was due, and new work on stage is counted from it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/action_step.h"
#include "engine/scene/timer.h"

namespace quillmere {

bool Playhead::halted() const { return stopped || scheduler.paused(); }

void Scheduler::step(Ticks frame) {
  if (isPaused) return;
  frameStart = now;
  now += frame;

  // What starts during this step waits for the next.
  const std::size_t actionCount = actions.size(), timerCount = timers.size();
  // A callback may append and so move the vector's storage, but each Running has its own
  // allocation, so the reference passed here stays valid.
  for (std::size_t i = 0; i < actionCount && !isPaused; ++i) stepAction(*actions[i]);
  for (std::size_t i = 0; i < timerCount && !isPaused; ++i) stepTimer(i);
  moment = now;
  // The size is read anew each time, so unlike an action or a timer, a node that joins during this
  // walk still advances in this frame.
  for (std::size_t i = 0; i < advancingNodes.size() && !isPaused; ++i) {
    Node* node = advancingNodes[i];
    if (node && node->onStage()) node->advance(static_cast<float>(toSeconds(frame)));
  }

  std::erase_if(actions, [](const auto& running) { return running->stopped; });
  std::erase(timers, nullptr);
  std::erase(advancingNodes, nullptr);
}

// With the clock at 100 and a frame of 16, a callback that is 20 early gets the moment 84, the
// frame's start, and not 80.
void Scheduler::callbackComesEarlyBy(Ticks early) { moment = std::max(now - early, frameStart); }

void Scheduler::stepAction(Running& running) {
  if (running.stopped) return;
  if (!running.node->onStage()) {
    // Time spent off the stage counts as done, so the action does not rush to catch up when its
    // node returns.
    running.steppedUntil = now;
    return;
  }
  Playhead head{*this, *running.node, running.stopped, now - running.steppedUntil};
  if (running.action.advance(head)) finish(running);
  running.steppedUntil = now - head.left;
}

void Scheduler::finish(Running& running) {
  // An action can be stopped by its own callback and then also report its end; the check keeps it
  // from being subtracted twice.
  if (!running.stopped) --running.node->actionCount;
  running.stopped = true;
}

ActionId Scheduler::start(Node& node, Action action) {
  const ActionId id{++actionsStarted};
  actions.push_back(std::make_unique<Running>(Running{id, &node, std::move(action), startOf(node)}));
  ++node.actionCount;
  node.knownToEngine = true;
  return id;
}

void Scheduler::stop(const Node& node, ActionId id) {
  for (auto& running : actions) {
    if (running->node == &node && running->id == id) finish(*running);
  }
}

void Scheduler::stopActions(const Node& node) {
  for (auto& running : actions) {
    if (running->node == &node) finish(*running);
  }
}

void Scheduler::stepTimer(std::size_t slot) {
  Timer* timer = timers[slot];
  if (!timer) return;
  if (timer->owner.onStage()) timer->wait -= now - timer->countedUntil;
  timer->countedUntil = now;
  if (!timer->owner.onStage()) return;

  // A tick that cancels or restarts its timer empties the slot.
  while (timers[slot] && timer->wait <= 0 && !isPaused) {
    const bool everyFrame = timer->interval == 0;
    // A wait of -4 means that the callback was due 4 ticks ago. An interval of 10 makes the next
    // wait 6; an interval of 3 makes it -1, so the loop fires again in this frame.
    callbackComesEarlyBy(-timer->wait);
    timer->wait = everyFrame ? 0 : timer->wait + timer->interval;
    // The timer is stopped before its last callback, so that the callback can start it again.
    if (timer->repeatsLeft-- == 0) stop(*timer);
    timer->callback();
    if (everyFrame) break;
  }
}

void Scheduler::start(Timer& timer) {
  stop(timer);
  timer.isPending = true;
  timer.countedUntil = startOf(timer.owner);
  timer.owner.knownToEngine = true;
  timers.push_back(&timer);
}

void Scheduler::stop(Timer& timer) {
  // A pending timer is listed, so the search cannot end at end(), which must not be written
  // through.
  if (timer.isPending) *std::ranges::find(timers, &timer) = nullptr;
  timer.isPending = false;
}

// A scene that a callback builds starts with its own first frame, not at the callback's moment.
Ticks Scheduler::startOf(const Node& node) const { return node.onStage() ? moment : now; }

void Scheduler::setAdvancing(Node& node, bool advancing) {
  const auto listed = std::ranges::find(advancingNodes, &node);
  if (listed != advancingNodes.end()) {
    if (!advancing) *listed = nullptr;
  } else if (advancing) {
    advancingNodes.push_back(&node);
    node.knownToEngine = true;
  }
}

void Scheduler::forget(Node& node) {
  if (!node.idle()) stopActions(node);
  for (Timer* timer : timers) {
    if (timer && &timer->owner == &node) stop(*timer);
  }
  setAdvancing(node, false);
}

}  // namespace quillmere
