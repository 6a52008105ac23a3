#include "tests/playtest/replay.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace quillmere::playtest {
namespace {

// A trace gives its times to the millisecond.
constexpr double kRounding = 0.00051;
// Seconds that the game may run on, for a trace that was cut down to its input.
constexpr double kGrace = 5;

}  // namespace

Replay::Replay(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw Failure("cannot read " + file);
  for (Event event; !(in >> std::ws).eof(); events.push_back(event)) {
    if (!std::getline(in >> event.time >> std::ws, event.text)) {
      throw Failure(file + " has a line that is not a time and an event");
    }
  }
  if (events.empty() || !events.front().text.starts_with("start "))
    throw Failure(file + " has no start line");

  std::istringstream start(events.front().text);
  const std::vector<std::string> words(std::istream_iterator<std::string>(start), {});
  recorded.read(std::span(words).subspan(1));
}

void Replay::run(SimulatedGame& game) const {
  for (auto next = events.begin(); !game.finished(); game.stepFrame()) {
    if (game.now() > events.back().time + kGrace) throw Failure("the trace ran out before the level ended");
    for (; next != events.end() && next->time <= game.now() + kRounding; ++next) game.feed(next->text);
  }
}

}  // namespace quillmere::playtest
