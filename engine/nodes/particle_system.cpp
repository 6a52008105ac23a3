/*
 * Runs an emitter's clock and has the particles computed from it on demand. `advance` moves the
 * time, decides how far emission has come and records the emitter's path; `particles` derives the
 * living ones from that state without changing it, and `draw` paints them. The node stops
 * advancing when the air is empty, and `restart` wakes it.
 */
#include "engine/nodes/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/draw/texture.h"
#include "engine/draw/texture_cache.h"
#include "engine/platform/read_resource.h"

namespace quillmere {

ParticleSystem::ParticleSystem(const std::string& file)
    : source(file), emitter(readResource(file, readEmitter)), texture(textureCache().get(emitter.texture)) {
  setAdvancing(true);
}

void ParticleSystem::restart() {
  // The next seed gives another run of particles; the rest of the emission returns to its
  // defaults.
  emission = {.seed = emission.seed + 1};
  // Its places are filed under times of the old clock.
  trail.clear();
  active = true;
  setAdvancing(true);
}

void ParticleSystem::setParticleColor(Color color) {
  const std::uint8_t channels[] = {color.r, color.g, color.b, 255};
  // Only the means change, so the file's other colour settings still apply. The fourth channel,
  // 255, gives a mean alpha of 1.
  for (std::size_t i = 0; i < std::size(channels); ++i)
    emitter.startColor[i].mean = emitter.finishColor[i].mean = channels[i] / 255.f;
}

void ParticleSystem::setPicture(const std::string& picture) { texture = textureCache().get(picture); }

void ParticleSystem::advance(float seconds) {
  const double before = emission.now;
  // Two systems from one file must not look like twins.
  if (before == 0) emission.seed += std::bit_cast<std::uint64_t>(position());
  emission.now += seconds;

  if (active) {
    active = emitter.duration < 0 || emission.now < emitter.duration;
    // Emission ends at the duration, not at the step's end: with a duration of 2, a step from 1.9
    // to 2.1 emits until 2. If the duration was cut below the present time, what has been emitted
    // stays.
    emission.emittedUntil = active ? emission.now : std::max<double>(before, emitter.duration);
  }
  followEmitter(before);
  // A last particle may live for the longest life after emission ends. If the system was stopped
  // before its first step, nothing was emitted and there is no wait.
  if (!active && (emission.emittedUntil == 0 || emission.now > emission.emittedUntil + emitter.longestLife()))
    setAdvancing(false);
}

// Nobody saw where a hidden emitter went, so its particles appear around the place where it is shown.
void ParticleSystem::followEmitter(double since) {
  if (movesAsGroup || !visibleInTree()) return trail.clear();
  trail.record(since, toScreen().apply(Vec2{}));
  trail.forgetBefore(emission.now - emitter.longestLife());
}

std::vector<Particle> ParticleSystem::particles() const {
  std::vector<Particle> living = livingParticles(emitter, emission);
  if (living.empty() || trail.empty()) return living;
  // The trail holds screen places, so they are brought back into the node's present space. That
  // keeps particles where they were born while the node moves.
  if (const auto fromScreen = toScreen().inverse())
    for (Particle& particle : living) particle.position += fromScreen->apply(trail.placeAt(particle.birth));
  return living;
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toTarget) const {
  const Rect picture{0, 0, texture->size().width, texture->size().height};
  for (const Particle& particle : particles()) {
    const float angle = particle.rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle) * particle.size, sin = std::sin(angle) * particle.size;
    // A positive rotation turns clockwise, as y points up. The unit quad is scaled by the size, so
    // particles are square whatever the picture's shape.
    const Transform placed{cos, -sin, sin, cos, particle.position.x, particle.position.y};
    canvas.drawQuad(*texture, picture, {-0.5f, -0.5f, 1, 1}, toTarget * placed, particle.paint);
  }
}

}  // namespace quillmere
