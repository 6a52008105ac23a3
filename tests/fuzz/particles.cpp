/*
 * Works out an accepted emitter's particles after half a second and after a day.
 */
#include "engine/particles/particle.h"
#include "tests/fuzz/target.h"

using namespace quillmere;

void tryInput(std::string_view text) {
  const Emitter emitter = readEmitter(text);
  for (double time : {0.5, 86400.0}) livingParticles(emitter, {.now = time, .emittedUntil = time});
}
