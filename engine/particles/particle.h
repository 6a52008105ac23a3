// Particles keep no state: each follows from its emitter, its number and its age, so only those that are
// drawn cost anything.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/emitter.h"

namespace quillmere {

struct Particle {
  double birth = 0;  // Seconds since the emission began.
  Vec2 position;     // From where the emitter stood at its birth.
  float size = 0;
  float rotation = 0;
  Paint paint;
};

// One run of an emitter. Both times are seconds since it began.
struct Emission {
  std::uint64_t seed = 0;
  double now = 0;
  double emittedUntil = 0;
};

// The particles that are in the air, oldest first.
std::vector<Particle> livingParticles(const Emitter& emitter, const Emission& emission);

}  // namespace quillmere
