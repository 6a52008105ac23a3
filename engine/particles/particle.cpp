/*
 * Works out from an emitter, a seed and the time which particles are in the air and how each
 * looks. livingParticles narrows the numbers to those that may be alive, and particleNumber rolls
 * the properties of each from its own Dice. The order of the rolls is part of the result: moving
 * one changes the particles of every seed.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace quillmere {
namespace {

// A particle's own random numbers. The game's source is left alone, so drawing cannot change a run.
class Dice {
 public:
  // The seed is mixed before the number is added. Otherwise seed 1 with particle 2 would roll the
  // same as seed 2 with particle 1.
  Dice(std::uint64_t seed, std::uint64_t particle) : state(mix(mix(seed) + particle)) {}

  float roll(Spread spread) {
    state = mix(state);
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so the
    // result runs from -1 to just under 1.
    const float minusOneToOne = static_cast<float>(state >> 40) / (1 << 23) - 1;
    return spread.mean + spread.variance * minusOneToOne;
  }

 private:
  static std::uint64_t mix(std::uint64_t bits) {
    bits += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state;
};

Vec2 fly(const Emitter& emitter, Dice& dice, float age) {
  Vec2 position{dice.roll({0, emitter.sourceVariance.x}), dice.roll({0, emitter.sourceVariance.y})};
  const float angle = dice.roll(emitter.angle) * std::numbers::pi_v<float> / 180;
  Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * dice.roll(emitter.speed);
  const float radial = dice.roll(emitter.radialAcceleration);
  const float tangential = dice.roll(emitter.tangentialAcceleration);

  // One step is exact under gravity alone. A fixed number of steps keeps a swirl smooth from frame to frame.
  const int steps = radial == 0 && tangential == 0 ? 1 : 16;
  const float step = age / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Half the step uses the old velocity and half the new. With velocity 10, gravity -10 and one
    // step of 2 seconds, that is 10 * 1 + -10 * 1 = 0, just as 10 * 2 - 10 * 2 * 2 / 2.
    position += velocity * (step / 2);
    const float distance = position.length();
    // At the source itself no direction leads outwards, and dividing by the distance would blow
    // up.
    const Vec2 outwards = distance > 1e-6f ? position * (1 / distance) : Vec2{};
    velocity += (emitter.gravity + outwards * radial + Vec2{-outwards.y, outwards.x} * tangential) * step;
    position += velocity * (step / 2);
  }
  return position;
}

Paint paintAt(const Emitter& emitter, Dice& dice, float progress) {
  const auto channel = [&](std::size_t index) {
    // Mean and variance together may leave the range, and the result has to fit a byte.
    const float start = std::clamp(dice.roll(emitter.startColor[index]), 0.f, 1.f);
    const float finish = std::clamp(dice.roll(emitter.finishColor[index]), 0.f, 1.f);
    return static_cast<std::uint8_t>(std::lround(255 * std::lerp(start, finish, progress)));
  };
  return {{channel(0), channel(1), channel(2)}, channel(3), emitter.blend};
}

std::optional<Particle> particleNumber(std::uint64_t number, const Emitter& emitter,
                                       const Emission& emission) {
  Dice dice(emission.seed, number);
  const double birth = static_cast<double>(number) / emitter.rate;
  const float age = static_cast<float>(emission.now - birth);
  const float life = dice.roll(emitter.lifespan);
  // A wide variance can roll a life of zero or less. Such a particle is dropped here too, before
  // age is divided by life.
  if (age < 0 || age >= life) return {};

  const float progress = age / life;
  const float startSize = std::max(0.f, dice.roll(emitter.startSize));
  const float finishSize = emitter.finishSize.mean == Emitter::kSameSize
                               ? startSize
                               : std::max(0.f, dice.roll(emitter.finishSize));
  const float startRotation = dice.roll(emitter.startRotation);
  // Initializers in braces run in order, so the rolls for the flight come before those for the
  // finishing rotation and the paint.
  return Particle{.birth = birth,
                  .position = fly(emitter, dice, age),
                  .size = std::lerp(startSize, finishSize, progress),
                  .rotation = std::lerp(startRotation, dice.roll(emitter.finishRotation), progress),
                  .paint = paintAt(emitter, dice, progress)};
}

}  // namespace

std::vector<Particle> livingParticles(const Emitter& emitter, const Emission& emission) {
  const auto bornBefore = [&](double time) {
    // At 50 a second, three particles are born before 0.05 seconds, at 0, 0.02 and 0.04: 2.5
    // rounded up. A time before the start counts as 0, since a negative number must not be cast to
    // unsigned.
    return static_cast<std::uint64_t>(std::ceil(std::max(0.0, time) * emitter.rate));
  };
  std::vector<Particle> living;
  const std::uint64_t end = bornBefore(emission.emittedUntil);
  // Starting at the oldest that may still live keeps the cost level in a long run: at 10 seconds,
  // with 50 a second and a longest life of 3, the first number is 350.
  for (std::uint64_t number = bornBefore(emission.now - emitter.longestLife()); number < end; ++number)
    if (const auto particle = particleNumber(number, emitter, emission)) living.push_back(*particle);
  return living;
}

}  // namespace quillmere
