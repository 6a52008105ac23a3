/*
 * Plays praise and runs the particle effects that close a step or a level. Short praise is either
 * taken in turn or drawn at random, and is throttled only where a busy node is passed in. Level
 * endings come in two forms, a prepared full-screen burst or fireworks, and both finish by calling
 * `Enter_Next_Btn` on the controls.
 */
#include "toolkit/praise.h"

#include "engine/engine.h"
#include "shell/coin_panal.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

constexpr const char* kPraises[] = {"amazing.mp3",
                                    "awesome.mp3",
                                    "perfect.mp3",
                                    "fantastic.mp3",
                                    "great.mp3",
                                    "welldone.mp3",
                                    "wonderful.mp3",
                                    "you_are_very_telented.mp3",
                                    "you_have_got_skills.mp3",
                                    "excellent.mp3"};

}  // namespace

void PraiseRotation::Appriciation_Sound(Node& busyAnchor, float coolDown) {
  if (!busyAnchor.idle()) return;
  // Marks the anchor busy before playing, so a second call within the cool-down returns above
  // without moving the index.
  busyAnchor.run(delay(coolDown));
  playSound(kPraises[praiseIndex]);
  // Wraps with the table's size: after index 9 comes (9 + 1) % 10 = 0, so entries can be added
  // without touching this line.
  praiseIndex = (praiseIndex + 1) % static_cast<int>(std::size(kPraises));
}

void playPraisePair(int appreciation, int chime) {
  playSound(format("appreciation_sound_%d.mp3", appreciation));
  playSound(format("magical_sound_%d.mp3", chime));
}

void playMixedPraisePair() {
  // Two declarators run in order, so the appreciation is always drawn first; as function arguments
  // their order would be open.
  const int appreciation = randomInt(1, 11), chime = randomInt(1, 10);
  playPraisePair(appreciation, chime);
}

ToolBursts::ToolBursts(Node& owner, const BurstStyle& burstStyle, std::function<void()> praiseVoice)
    : scene(owner), style(burstStyle), praise(std::move(praiseVoice)) {}

void ToolBursts::ToolCompleteParticle(Vec2 position, float scale, float wait, const std::string& file) {
  burstParticle = scene.addParticles(file, position, {.z = style.z, .scale = scale});
  burstParticle->setGlobalZ(style.globalZ);
  if (style.duration) burstParticle->setDuration(*style.duration);
  // Held back until the callback restarts it, so the burst does not show during the wait.
  burstParticle->stop();
  burstParticle->run(delay(wait), [this] {
    burstParticle->restart();
    playSound("tool_complete.mp3");
    praise();
  });
}

void ToolEnd(Node& scene, Vec2 position, float scale) {
  // One number serves both sounds, so it stays within the chimes' range of 1 to 10, and
  // appreciation 11 does not occur here.
  const int number = randomInt(1, 10);
  scene.addParticles("All_tool_final_pa.plist", position, {.z = 10, .scale = scale});
  playPraisePair(number, number);
}

// Call this while the scene is being built and keep the pointer: `celebrate` restarts the same
// particle system instead of loading one at the finish.
ParticleSystem* addEndParticle(Node& scene, int z) {
  ParticleSystem* particle = scene.addParticles("View_End.plist", kScreenCentre, {.z = z});
  particle->setDuration(2);
  particle->stop();
  return particle;
}

void celebrate(ParticleSystem& endParticle) {
  endParticle.restart();
  playSound("YIQ_Full_Screen.mp3");
  playSound("cheer.mp3");
}

void ViewComplete(ParticleSystem& endParticle, coin_panal& controls) {
  celebrate(endParticle);
  controls.Enter_Next_Btn();
}

void addFireworks(Node& scene, Vec2 hearts, Vec2 stars, Vec2 confetti) {
  scene.addParticles("okicon.plist", hearts, {.z = 10})->setDuration(5);
  // The stars alone are endless; the other two effects end after five seconds.
  scene.addParticles("effect_juqing01_star01.plist", stars, {.z = 10})->setDuration(kEndless);
  scene.addParticles("effect_juqing03_star01.plist", confetti, {.z = 10})->setDuration(5);
}

void applaud(coin_panal& controls) {
  playSound("Claping.mp3");
  playSound("cheer.mp3");
  controls.Enter_Next_Btn();
}

}  // namespace quillmere
