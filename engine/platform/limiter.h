// Keeps a mix of any number of sounds from clipping.
#pragma once

#include <span>

namespace quillmere {

// Turns the mix down at once when it gets too loud, and slowly back up.
class Limiter {
 public:
  explicit Limiter(int framesPerSecond);

  // Left and right samples in turn.
  void process(std::span<float> samples);

 private:
  float recovery;
  float gain = 1;
};

}  // namespace quillmere
