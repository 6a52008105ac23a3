// Feeds the input lines of a trace to a fresh game.
#pragma once

#include <string>
#include <vector>

#include "tests/playtest/simulated_game.h"

namespace quillmere::playtest {

class Replay {
 public:
  // Raises a Failure unless the file is a trace.
  explicit Replay(const std::string& file);

  // Those of the trace's first line.
  const Options& options() const { return recorded; }
  // Raises a Failure unless the level ends.
  void run(SimulatedGame& game) const;

 private:
  std::vector<Event> events;
  Options recorded;
};

}  // namespace quillmere::playtest
