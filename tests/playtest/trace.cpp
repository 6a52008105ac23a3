/*
 * Searches a recorded run by whole words and turns what is missing or mistimed into a Failure.
 * Questions about a place or a time go through one search, which yields the first match or throws;
 * cutting the view there gives a narrower view of the same events, so questions can be chained.
 * Counting alone accepts that nothing matches.
 */
#include "tests/playtest/trace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace quillmere::playtest {
namespace {

std::string quoted(std::string_view pattern) { return '"' + std::string(pattern) + '"'; }

}  // namespace

bool Event::matches(std::string_view pattern) const {
  // Spaces around both sides let a match begin and end only at word borders: "rain.mp3" is found
  // in "stop rain.mp3", but not in "stop brain.mp3".
  return (' ' + text + ' ').find(' ' + std::string(pattern) + ' ') != std::string::npos;
}

std::size_t TraceView::find(std::string_view pattern) const {
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].matches(pattern)) return i;
  }
  // An empty view has no first event whose time could be named.
  const std::string since = events.empty() ? "at the end" : format("from %.3f s on", events.front().time);
  throw Failure("expected " + quoted(pattern) + " " + since);
}

TraceView TraceView::after(std::string_view pattern) const {
  // The + 1 drops the match itself, so a pattern listed twice in expectInOrder needs two events.
  return {events.subspan(find(pattern) + 1), frame};
}

TraceView TraceView::before(std::string_view pattern) const { return {events.first(find(pattern)), frame}; }

double TraceView::timeOf(std::string_view pattern) const { return events[find(pattern)].time; }

int TraceView::count(std::string_view pattern) const {
  return static_cast<int>(
      std::ranges::count_if(events, [pattern](const Event& event) { return event.matches(pattern); }));
}

void TraceView::expectInOrder(std::initializer_list<std::string_view> patterns) const {
  TraceView rest = *this;
  for (const std::string_view pattern : patterns) rest = rest.after(pattern);
}

void TraceView::expectGap(std::string_view from, std::string_view to, double seconds) const {
  // The search for `to` starts behind `from`, so an earlier `to` does not count.
  const double start = timeOf(from), gap = after(from).timeOf(to) - start;
  // Each link that a callback starts begins on the next frame, so a gap may be off by more than a frame.
  if (std::abs(gap - seconds) <= 2 * frame + 1e-9) return;
  throw Failure(format("expected %g s from %s (at %.3f s) to %s, but it took %.3f s", seconds,
                       quoted(from).c_str(), start, quoted(to).c_str(), gap));
}

void TraceView::expectCount(std::string_view pattern, int times) const {
  const int found = count(pattern);
  if (found == times) return;
  throw Failure(format("expected %s %d times, but it came %d times", quoted(pattern).c_str(), times, found));
}

}  // namespace quillmere::playtest
