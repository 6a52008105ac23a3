/*
 * Writes a small particle file, lets the engine run for a while and compares the living particles
 * with values worked out from their age. The add helper makes the file and hangs the system in the
 * scene or a given parent, play moves time on, and particles() gives those alive, the oldest in
 * front. Positions are in the system's own space, so countAt takes them to the screen before
 * comparing. The rate is maxParticles divided by the lifespan.
 */
#include "engine/nodes/particle_system.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

class Particles : public testing::Test, public TestEngine {
 protected:
  // Unless `settings` say otherwise: 60 particles a second, for ever, that stand still for a second.
  ParticleSystem* add(std::map<std::string, float> settings = {}, Node* parent = nullptr) {
    // Inserting into a map leaves existing keys alone, so the caller's settings win over these.
    settings.insert({{"maxParticles", 60}, {"particleLifespan", 1}, {"duration", -1}});
    std::string plist = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
    for (const auto& [key, value] : settings)
      plist += format("<key>%s</key><real>%f</real>", key.c_str(), value);
    ownResources.write("test.plist", plist + "</dict></plist>");
    addPicture("dot.png", 4, 4);
    return (parent ? parent : &scene)->addParticles("test.plist", {100, 100});
  }

  static int countAt(const ParticleSystem* system, Vec2 onScreen) {
    return static_cast<int>(std::ranges::count_if(system->particles(), [&](const Particle& particle) {
      return (system->toScreen().apply(particle.position) - onScreen).length() < 0.1f;
    }));
  }

  Layer& scene = start();
};

TEST_F(Particles, FollowTheirFileThroughLife) {
  ParticleSystem* system = add({{"particleLifespan", 2},
                                {"angle", 90},
                                {"speed", 100},
                                {"gravityx", 40},
                                {"startParticleSize", 10},
                                {"finishParticleSize", 30},
                                {"rotationEnd", 90},
                                {"startColorRed", 1},
                                {"startColorAlpha", 1},
                                {"finishColorBlue", 1},
                                {"blendFuncDestination", 1}});
  play(0.5);
  // 60 particles over a life of 2 seconds are 30 a second, hence 15 in half a second.
  EXPECT_NEAR(system->particles().size(), 15, 1);
  const Particle first = system->particles().front();
  // The oldest has lived 0.5 of its 2 seconds, a quarter. Gravity gives x = 40 * 0.5² / 2 = 5 and
  // speed gives y = 50. Size is 10 + 20 / 4 = 15, and red has fallen to three quarters of 255,
  // about 191.
  EXPECT_NEAR(first.position.x, 5, 0.01);
  EXPECT_NEAR(first.position.y, 50, 0.01);
  EXPECT_NEAR(first.size, 15, 0.01);
  EXPECT_NEAR(first.rotation, 22.5, 0.01);
  EXPECT_EQ(first.paint.color, (Color{191, 0, 64}));
  EXPECT_EQ(first.paint.opacity, 191);
  EXPECT_EQ(first.paint.blend, Blend::Additive);

  // The set colour replaces the file's fade at once, for living particles too, and makes them
  // opaque.
  system->setParticleColor({216, 73, 192});
  EXPECT_EQ(system->particles().front().paint.color, (Color{216, 73, 192}));
  EXPECT_EQ(system->particles().front().paint.opacity, 255);
}

TEST_F(Particles, RadialPushesOutAndTangentialTurnsLeft) {
  ParticleSystem* pushed = add({{"speed", 100}, {"radialAcceleration", 80}});
  ParticleSystem* turned = add({{"speed", 100}, {"tangentialAcceleration", 80}});
  play(0.5);
  // Speed gives 50 and the outward push 80 * 0.5² / 2 = 10.
  EXPECT_NEAR(pushed->particles().front().position.x, 60, 0.1);
  // The sideways push also gives about 10, but its direction turns with the particle, hence the
  // wider tolerance.
  EXPECT_NEAR(turned->particles().front().position.y, 10, 0.5);
}

TEST_F(Particles, VarianceSpreadsBothWaysAndEachParticleKeepsItsShare) {
  ParticleSystem* system = add({{"maxParticles", 600}, {"sourcePositionVariancex", 50}});
  play(0.5);
  const Vec2 first = system->particles().front().position;
  play(0.25);
  // The random offset is drawn once for a particle and must not change between frames.
  EXPECT_NEAR(system->particles().front().position.x, first.x, 0.01);
  const auto [left, right] = std::ranges::minmax(
      system->particles(), {}, [](const Particle& particle) { return particle.position.x; });
  // Some 450 particles are spread over -50 to 50, so the outermost should lie within 2 of either
  // end, and none beyond it.
  EXPECT_NEAR(left.position.x, -49, 1.01);
  EXPECT_NEAR(right.position.x, 49, 1.01);
}

TEST_F(Particles, EmitForTheirDurationAndAgainAfterARestart) {
  ParticleSystem* system = add();
  system->setDuration(0.5f);
  for (int run = 0; run < 2; ++run) {
    // Emission ends at 0.5 after 30 particles. At 0.75 the oldest is still within its second, and
    // by 1.75 the last has died.
    play(0.75);
    EXPECT_FALSE(system->emitting());
    EXPECT_EQ(system->particles().size(), 30);
    play(1);
    EXPECT_THAT(system->particles(), testing::IsEmpty());
    system->restart();
  }
  // A system that has run out stays in the scene, or restart would have nothing to act on.
  EXPECT_EQ(system->parent(), &scene);
}

TEST_F(Particles, StopLeavesThoseInTheAirAndRestartClearsThem) {
  ParticleSystem* neverStarted = add();
  // Stopped before its first frame, so it must not emit even one particle.
  neverStarted->stop();
  ParticleSystem* system = add();
  play(0.25);
  system->stop();
  play(0.5);
  EXPECT_THAT(neverStarted->particles(), testing::IsEmpty());
  EXPECT_NEAR(system->particles().size(), 15, 1);
  system->restart();
  // No frame has run since the restart, so the clearing is immediate.
  EXPECT_THAT(system->particles(), testing::IsEmpty());
}

TEST_F(Particles, StayBehindWhenAParentMovesUnlessGrouped) {
  Node* tool = scene.addChild(std::make_unique<Node>());
  // Mirroring and doubling put the systems at (-200, 200) on the screen, and the later move puts
  // them at (300, 200).
  tool->setScale({-2, 2});
  ParticleSystem* loose = add({}, tool);
  ParticleSystem* grouped = add({}, tool);
  grouped->setGrouped(true);
  play(0.5);
  tool->setPosition({500, 0});
  play(0.25);
  // The 30 from the first half second keep their place on the screen, and the 15 after the move
  // start at the new one. Grouped particles all go along, 45 in one place.
  EXPECT_NEAR(countAt(loose, {-200, 200}), 30, 1);
  EXPECT_NEAR(countAt(loose, {300, 200}), 15, 1);
  EXPECT_NEAR(countAt(grouped, {300, 200}), 45, 1);
}

TEST_F(Particles, ArriveWholeFromHidingOrFromFarAway) {
  ParticleSystem* hidden = add();
  hidden->setVisible(false);
  ParticleSystem* parked = add();
  parked->setPosition({10000, 10000});
  play(3);
  hidden->setVisible(true);
  // Unlike a loose system in view, these leave nothing behind: one frame after the move, a full
  // second's 60 particles stand at the new place.
  for (ParticleSystem* system : {hidden, parked}) system->setPosition({400, 300});
  stepFrames(1);
  for (ParticleSystem* system : {hidden, parked}) EXPECT_NEAR(countAt(system, {400, 300}), 60, 1);
}

TEST_F(Particles, ADamagedFileIsNamed) {
  EXPECT_THAT(
      [&] {
        add({{"maxParticles", 0}});
      },
      testing::ThrowsMessage<FatalError>(testing::StartsWith("test.plist: maxParticles")));
}

}  // namespace
}  // namespace quillmere
