// A random order for things that should come differently each time.
#pragma once

#include <vector>

namespace quillmere {

// The numbers 1 to `n`, shuffled by the engine's clock, so that a run with the same start time repeats it.
std::vector<int> generate_random(int n);

}  // namespace quillmere
