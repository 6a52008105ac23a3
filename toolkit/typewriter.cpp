/*
 * Types a line by timer ticks: the first sets up text and voice, each tick then reveals a letter,
 * and one more tick reports completion. For three letters, ticks 1 to 3 reveal them and tick 4
 * calls `onComplete`.
 */
#include "toolkit/typewriter.h"

#include <utility>

#include "engine/platform/audio.h"

namespace quillmere {

Typewriter::Typewriter(Node& owner) : tick(owner, [this] { type(); }) {}

void Typewriter::start(Label* target, Line line, float firstTickAfter) {
  label = target;
  current = std::move(line);
  letterIndex = 0;
  lineStarted = false;
  tick.every(current.interval, firstTickAfter);
}

void Typewriter::type() {
  if (!std::exchange(lineStarted, true)) {
    // Hides the old line before the text changes, so the new one does not flash up whole.
    label->setOpacity(0);
    if (current.onStart) current.onStart();
    label->setText(current.text);
    playSound(current.voice);
  }
  if (letterIndex < label->length()) return label->setLetter(letterIndex++, current.color, 255);

  // Cancelled before the callback, since a line started there uses this same timer.
  tick.cancel();
  // Taken out first, because starting the next line replaces `current`.
  if (const auto onComplete = std::move(current.onComplete)) onComplete();
}

}  // namespace quillmere
