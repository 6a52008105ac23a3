// The batter is poured into the tin and baked: door, tin, door, button, and the button again.
#pragma once

#include "levels/cake/phase.h"
#include "levels/cake/prop.h"

namespace quillmere::cake {

class Baking : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build();
  void bringInPan();
  void bringInOven();
  void openDoor();
  void closeDoor();
  void startOven();
  void stopOven();
  void OvenHide();

  Sprite* ovenDoor = nullptr;
  Sprite* ovenDoorOpen = nullptr;
  Sprite* ovenButton = nullptr;

 private:
  void addPan();
  void pourBatter();
  void putPanIn();
  void setDoorOpen(bool open, const char* sound);
  void turnButton(Action turn);
  Action awaitTap(const Sprite* on, Vec2 hintOffset, Step step);

  Sprite* oven = nullptr;
  Sprite* slidingDoor = nullptr;  // Arrives behind the tin; `ovenDoor` then takes over, in front of it.
  ParticleSystem* steamParticle = nullptr;

  Prop pan;
  Sprite* panBatter = nullptr;
  Sprite* panCake = nullptr;
  ParticleSystem* finalParticle = nullptr;
};

}  // namespace quillmere::cake
