// What a node learns about fingers and keys.
#pragma once

#include "engine/core/geometry.h"

namespace quillmere {

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  int finger = 0;
  Vec2 position;           // In design units, on the screen.
  bool cancelled = false;  // The touch ended without a real lift.
};

// Whether a touch that a node claims is kept from the nodes behind it.
enum class Touches { PassOn, Swallow };

constexpr int kBackKey = 6;

}  // namespace quillmere
