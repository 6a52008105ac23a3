/*
 * Produces a shuffled list of 1 to `n` from a generator seeded by the clock on each call.
 */
#include "toolkit/shuffle.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/core/random.h"

namespace quillmere {

std::vector<int> generate_random(int n) {
  // A negative `n` gives an empty list; cast directly, it would ask for an enormous size.
  std::vector<int> order(static_cast<size_t>(std::max(n, 0)));
  std::iota(order.begin(), order.end(), 1);
  std::mt19937 generator(static_cast<std::mt19937::result_type>(currentTime()));
  std::shuffle(order.begin(), order.end(), generator);
  return order;
}

}  // namespace quillmere
