// For players that may take their targets in any order.
#pragma once

#include "engine/core/text.h"
#include "tests/playtest/player.h"
#include "toolkit/numbered.h"

namespace quillmere::playtest {

// One of the things that pass the test; the seed decides which comes first.
template <class T, int N, class Test>
const T& anyOf(const Numbered<T, N>& things, std::string_view what, Test test) {
  const int start = choice(what, 0, N - 1);
  for (int step = 0; step < N; ++step)
    if (const T& thing = things[(start + step) % N + 1]; test(thing)) return thing;
  throw Failure(format("no %s is left", std::string(what).c_str()));
}

}  // namespace quillmere::playtest
