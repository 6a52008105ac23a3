// How a run is set up, as the command line and the first line of a trace spell it.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "engine/core/geometry.h"

namespace quillmere::playtest {

constexpr int kAllLevels = 0;

struct Options {
  int level = kAllLevels;
  bool rough = false;
  bool skipStory = false;
  std::uint32_t seed = 1;
  int fps = 60;
  Size frame = {768, 1024};
  int banner = 0;
  int laps = 1;        // How often the whole story is played.
  bool draws = false;  // Has the real renderer even without shots, for whoever calls `draw`.
  std::string data, trace, shots;
  double shotEvery = 2, shotsFrom = 0, shotsUntil = std::numeric_limits<double>::infinity();

  // With `--seeds`, a run for each seed up to this one.
  std::uint32_t lastSeed = 0;
  int jobs = 1;

  // Takes what the words set and leaves the rest. Raises std::invalid_argument at one it cannot use.
  void read(std::span<const std::string> words);
  // The options on which the game's own behaviour depends.
  std::string startLine() const;
};

}  // namespace quillmere::playtest
