// Things that several of the kitchen's activities use.
#pragma once

#include "levels/cooking/cooking_scene.h"

namespace quillmere::cooking {

class Kitchen;

// A tool or an ingredient that stands at the right of the counter until the child picks it up.
class Thumb {
 public:
  void build(Node& scene, const std::string& shadowPicture, const std::string& ownPicture, Vec2 waitAt);
  // Slides in and is offered. Unless `carry` names a tool, the thumbnail itself follows the finger.
  void bringIn(CookingScene& scene, const Hint& hint, Carry carry) const;
  void sendAway() const { ToolOut({shadow, picture}, kShortSlide); }

  Sprite* shadow = nullptr;
  Sprite* picture = nullptr;

 private:
  Vec2 waitingPlace;
};

// From a thumbnail to the board or the pot.
constexpr Hint kToTheWorkPlace{{620, 350}, Vec2{340, 425}};

// A vessel tilted over another, with what runs out of it. It is seen only while it pours.
class Pour {
 public:
  static constexpr float kSeconds = 2;

  struct Stream {
    const char* file;
    Vec2 spout;  // In the vessel's own space.
    float scale = 1;
  };

  void build(Node& scene, const std::string& picture, Vec2 position, float tilt, float scale = 1);
  void addStream(const Stream& look);
  // The dropped `vessel` hops here and gives way to the tilted one; `whenEmpty` then runs on it.
  void start(Sprite* vessel, const std::string& sound, Action whenEmpty);
  // Rocks the vessel while it pours.
  void wobble() const;

  Sprite* tilted = nullptr;

 private:
  ParticleSystem* stream = nullptr;
  SoundId soundId = 0;
};

// It runs unseen until it is shown.
ParticleSystem* addFlow(Node& parent, const std::string& file, Vec2 position);

// Markers in the debug log that tell how far the soup scene's set-up has got.
void logSetUp(std::initializer_list<int> markers);

}  // namespace quillmere::cooking
