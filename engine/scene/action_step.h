// What the kinds of action are made of. Game code needs only action.h.
#pragma once

#include <memory>

#include "engine/core/ticks.h"
#include "engine/scene/action.h"

namespace quillmere {

class Node;
class Scheduler;

// One running action's way through a frame.
struct Playhead {
  Scheduler& scheduler;
  Node& node;
  const bool& stopped;
  Ticks left;  // Of this frame, not yet used.

  // Whether a callback has stopped this action or paused the game.
  bool halted() const;
};

class ActionStep {
 public:
  virtual ~ActionStep() = default;

  virtual std::unique_ptr<ActionStep> clone() const = 0;
  // Uses up the time that it needs and returns whether it has ended, in which case it is ready to run again.
  virtual bool advance(Playhead& head) = 0;
};

template <class Self>
class CopyableStep : public ActionStep {
 public:
  std::unique_ptr<ActionStep> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

template <class Step, class... Arguments>
Action makeAction(Arguments&&... arguments) {
  return Action(std::make_unique<Step>(std::forward<Arguments>(arguments)...));
}

}  // namespace quillmere
