// The cycle that the ingredients, the bowl and the tin share: a prop is picked up and carried to the drop
// zone, or flies home when it is let go short of it. Most are then poured out.
#pragma once

#include "levels/cake/prop.h"

namespace quillmere::cake {

struct Errand {
  Prop prop;
  float lift;          // How far above the finger it is carried.
  float hintLift = 0;  // How far above its middle the hand starts.
  std::function<void()> onDrop;
};

struct Pour {
  Vec2 point;
  float angle;
  Action whileTipped;
  Vec2 burstAt;
  ParticleSystem* stream = nullptr;  // With none, nothing flows and nothing sounds.
  const char* sound = nullptr;
};

class Carrying : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void offer(Errand next);
  void pick();
  void drag();
  void release();
  // Tips the dropped prop out and takes it home.
  void pour(const Pour& how, Action onHome);

  Sprite* tool() const { return errand.prop.sprite; }

 private:
  void awaitPick();
  Action goHome();

  Errand errand{};
};

// A stream runs all the time, and is shown for a pour.
ParticleSystem* addStream(Node& parent, const std::string& file, Vec2 position);

}  // namespace quillmere::cake
