/*
 * Builds the small reusable actions for buttons, pop-ups and tools. Each call returns a new action
 * and runs nothing itself.
 */
#include "toolkit/shapes.h"

namespace quillmere {

Action jelly() {
  constexpr Vec2 kScales[] = {{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}};
  std::vector<Action> steps;
  for (Vec2 scale : kScales) steps.push_back(scaleTo(0.1f, scale));
  return sequence(std::move(steps));
}

Action pulse(float there, float back) { return forever(scaleTo(0.5f, there), scaleTo(0.5f, back)); }

Action pressBounce() { return sequence(scaleTo(0.2f, 1.1f, Ease::BackOut), scaleTo(0.2f, 1, Ease::BackOut)); }

Action hopToScale(float seconds, float scale) {
  // Both parts last equally long, and the jump has no offset, so the node lands where it began.
  return spawn(scaleTo(seconds, scale), jumpBy(seconds, {}, 100));
}

Action slideBy(Vec2 offset) { return moveBy(1, offset, Ease::BackInOut); }

// Spawned together, so the sound starts with the movement.
Action slideWithSound(Vec2 offset) { return spawn(sound("MacroTool_Come.mp3"), slideBy(offset)); }

}  // namespace quillmere
