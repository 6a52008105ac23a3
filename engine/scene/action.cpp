// The actions that take no time, and those that are made of other actions.
#include "engine/scene/action.h"

#include <algorithm>
#include <cstdint>

#include "engine/nodes/sprite.h"
#include "engine/platform/audio.h"
#include "engine/scene/action_step.h"
#include "engine/scene/scheduler.h"

namespace quillmere {
namespace {

// Leaves `head.left` as it was, so the next action of a sequence starts at the same moment.
class Instant : public CopyableStep<Instant> {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

  bool advance(Playhead& head) override {
    head.scheduler.callbackComesEarlyBy(head.left);
    effect(head.node);
    return true;
  }

 private:
  std::function<void(Node&)> effect;
};

class Sequence : public CopyableStep<Sequence> {
 public:
  explicit Sequence(std::vector<Action> actions) : actions(std::move(actions)) {}

  // Each child takes what it needs from `head.left` and leaves the rest to its successor: if one
  // uses 10 of 16 ticks, the next gets 6. `next` lasts between frames, so an unfinished child goes
  // on where it was.
  bool advance(Playhead& head) override {
    for (; next < actions.size(); ++next) {
      // Asked before each child, since the one before may have stopped the action or paused the
      // game. After a pause the sequence resumes at this child.
      if (head.halted() || !actions[next].advance(head)) return false;
    }
    next = 0;
    return true;
  }

 private:
  std::vector<Action> actions;
  std::size_t next = 0;
};

class Spawn : public CopyableStep<Spawn> {
 public:
  explicit Spawn(std::vector<Action> actions) {
    for (Action& action : actions) branches.push_back({std::move(action)});
  }

  // Say the branches need 10 and 26 ticks and a frame has 16. The first ends with 6 unused, which
  // grow to 22 in the second frame, where the other ends with 6. The smallest remainder, 6,
  // belongs to the branch that ended last, and is what the next action may use.
  bool advance(Playhead& head) override {
    if (branches.empty()) return true;
    const Ticks frame = head.left;
    for (Branch& branch : branches) {
      head.left = branch.unused + frame;
      if (!branch.ended && !head.halted()) branch.ended = branch.action.advance(head);
      branch.unused = head.left;
    }
    if (!std::ranges::all_of(branches, &Branch::ended)) {
      // The branches hold their own remainders. Time left here would be counted twice by an outer
      // Spawn.
      head.left = 0;
      return false;
    }
    head.left = std::ranges::min_element(branches, {}, &Branch::unused)->unused;
    for (Branch& branch : branches) {
      branch.ended = false;
      branch.unused = 0;
    }
    return true;
  }

 private:
  struct Branch {
    Action action;
    bool ended = false;
    Ticks unused = 0;  // Since it ended, or since a pause cut its frame short.
  };
  std::vector<Branch> branches;
};

class Repeat : public CopyableStep<Repeat> {
 public:
  Repeat(int times, Action action) : times(static_cast<std::uint32_t>(times)), action(std::move(action)) {}

  // A count of 0 ends at once. Several rounds may run in one frame, each with the time that the
  // last one left.
  bool advance(Playhead& head) override {
    while (done < times) {
      const Ticks before = head.left;
      if (head.halted() || !action.advance(head)) return false;
      ++done;
      // An endless round of no length would never give the frame back, so it runs once a frame.
      if (head.left == before && times == static_cast<std::uint32_t>(kEndless)) {
        head.left = 0;
        return false;
      }
    }
    done = 0;
    return true;
  }

 private:
  std::uint32_t times, done = 0;
  Action action;
};

}  // namespace

Action::Action(std::unique_ptr<ActionStep> step) : step(std::move(step)) {}
// Clones the step with its progress, so a copy of a half-run action goes on from there. A
// moved-from action has no step and must not be copied.
Action::Action(const Action& other) : step(other.step->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
  step = std::move(other.step);
  return *this;
}

bool Action::advance(Playhead& head) { return step->advance(head); }

Action Action::calling(std::function<void()> callback) {
  // An empty std::function stands for "nothing more to do".
  return makeAction<Instant>([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action show() {
  return makeAction<Instant>([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return makeAction<Instant>([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
  return makeAction<Instant>([position](Node& node) { node.setPosition(position); });
}

Action sound(std::string file) {
  return [file = std::move(file)] { playSound(file); };
}

Action picture(std::string file) {
  // On a node that is not a Sprite the cast throws std::bad_cast, when the action runs and not
  // when it is made.
  return makeAction<Instant>(
      [file = std::move(file)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(file); });
}

// Two pictures at 0.5 s make four actions that last 1 s, for the last picture has its delay too.
Action animate(std::vector<std::string> pictures, float secondsEach) {
  std::vector<Action> frames;
  for (std::string& file : pictures) {
    frames.push_back(picture(std::move(file)));
    frames.push_back(delay(secondsEach));
  }
  return sequence(std::move(frames));
}

Action sequence(std::vector<Action> actions) { return makeAction<Sequence>(std::move(actions)); }
Action spawn(std::vector<Action> actions) { return makeAction<Spawn>(std::move(actions)); }
Action repeat(int times, Action action) { return makeAction<Repeat>(times, std::move(action)); }

}  // namespace quillmere
