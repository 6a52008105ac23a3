/*
 * Converts a timer's seconds to ticks and hands it to the scheduler, which counts the wait and
 * fires the callback.
 */
#include "engine/scene/timer.h"

#include "engine/scene/scheduler.h"

namespace quillmere {

Timer::Timer(Node& owner, std::function<void()> callback) : owner(owner), callback(std::move(callback)) {}
// The scheduler keeps the address, so a pending timer must leave its list before it dies.
Timer::~Timer() { cancel(); }

void Timer::after(float seconds) { every(0, seconds, 0); }
void Timer::every(float seconds) { every(seconds, seconds); }

void Timer::every(float seconds, float firstAfter, int repeats) {
  interval = toTicks(seconds);
  wait = toTicks(firstAfter);
  repeatsLeft = static_cast<std::uint32_t>(repeats);
  scheduler().start(*this);
}

void Timer::cancel() {
  if (isPending) scheduler().stop(*this);
}

}  // namespace quillmere
