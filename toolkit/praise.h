// How the game says well done: voices, bursts of particles, and the finish of a level.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class coin_panal;

// The ten fixed praises in turn.
class PraiseRotation {
 public:
  // A praise is dropped, and does not count, while `busyAnchor` runs any action; the cool-down is one.
  void Appriciation_Sound(Node& busyAnchor, float coolDown = 1.6f);

 private:
  int praiseIndex = 0;
};

// A spoken appreciation (1 to 11) together with a chime (1 to 10).
void playPraisePair(int appreciation, int chime);
// The same, each drawn at random.
void playMixedPraisePair();

struct BurstStyle {
  int z = 100;
  int globalZ = 0;
  std::optional<float> duration = {};  // In place of the file's.
};

// The bursts that end a scene's steps. A burst that is still waiting when the next is made fires that one.
class ToolBursts {
 public:
  ToolBursts(Node& scene, const BurstStyle& style, std::function<void()> praise);

  // After `wait`: the burst, the completion sound and the praise.
  void ToolCompleteParticle(Vec2 position, float scale, float wait, const std::string& file);

 private:
  Node& scene;
  BurstStyle style;
  std::function<void()> praise;
  ParticleSystem* burstParticle = nullptr;
};

// A burst at once, with a praise pair drawn at random.
void ToolEnd(Node& scene, Vec2 position, float scale = 1);

// A stopped two-second burst over the whole screen, for `ViewComplete`.
ParticleSystem* addEndParticle(Node& scene, int z = 100);
// That burst, with a fanfare and a cheer.
void celebrate(ParticleSystem& endParticle);
// The level's finish: the celebration, and the way to the next level.
void ViewComplete(ParticleSystem& endParticle, coin_panal& controls);

// The other finish: five seconds of hearts and of confetti, and stars for as long as the scene lasts...
void addFireworks(Node& scene, Vec2 hearts, Vec2 stars, Vec2 confetti);
// ...with applause, and the way to the next level.
void applaud(coin_panal& controls);

}  // namespace quillmere
