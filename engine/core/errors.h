// What the engine throws when the game cannot go on. The host catches it, reports it and ends the game.
#pragma once

#include <stdexcept>

namespace quillmere {

// A missing or damaged resource, an unknown slot or animation, or no GL. The message names it.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace quillmere
