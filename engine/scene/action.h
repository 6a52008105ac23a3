// Timed changes to a node. Actions are values that can be copied and reused, and a lambda is an action.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace quillmere {

class ActionStep;
struct Playhead;

// The elastic eases have a period of 0.3.
enum class Ease { Linear, BackIn, BackOut, BackInOut, ElasticIn, ElasticInOut };

// As a repeat count: 4294967295 times.
constexpr int kEndless = -1;

class Action {
 public:
  explicit Action(std::unique_ptr<ActionStep> step);
  template <std::invocable Callback>
  Action(Callback callback) : Action(calling(std::move(callback))) {}
  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  // For the scheduler. Returns whether the action has ended.
  bool advance(Playhead& head);

 private:
  static Action calling(std::function<void()> callback);

  std::unique_ptr<ActionStep> step;
};

Action delay(float seconds);
Action show();
Action hide();
Action place(Vec2 position);
// Plays a sound file once.
Action sound(std::string file);
// Gives a sprite a new picture.
Action picture(std::string file);

Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1, Ease ease = Ease::Linear);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1, Ease ease = Ease::Linear);

// Degrees, clockwise.
Action rotateTo(float seconds, float angle, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float angle, Ease ease = Ease::Linear);
// Rotation out of the screen: `angles.x` about the x axis, `angles.y` about the y axis.
Action tiltTo(float seconds, Vec2 angles, Ease ease = Ease::Linear);

Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action scaleBy(float seconds, float factor, Ease ease = Ease::Linear);
Action scaleBy(float seconds, Vec2 factor, Ease ease = Ease::Linear);

Action fadeTo(float seconds, Opacity opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

// For a progress bar.
Action progressTo(float seconds, float percentage);
// Shows the pictures on a sprite in turn; the last one stays.
Action animate(std::vector<std::string> pictures, float secondsEach);

Action sequence(std::vector<Action> actions);
// Runs the actions side by side and ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);

template <class... Rest>
std::vector<Action> actionList(Action first, Rest... rest) {
  std::vector<Action> actions;
  actions.reserve(1 + sizeof...(rest));
  actions.push_back(std::move(first));
  (actions.emplace_back(std::move(rest)), ...);
  return actions;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
  return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action spawn(Action first, Rest... rest) {
  return spawn(actionList(std::move(first), std::move(rest)...));
}

// Repeats the actions, in sequence, until the node is stopped.
template <class... Rest>
Action forever(Action first, Rest... rest) {
  return repeat(kEndless, sequence(std::move(first), std::move(rest)...));
}

}  // namespace quillmere
