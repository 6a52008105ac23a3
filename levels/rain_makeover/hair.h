// Her wet hair: the dryer blows the drops away, and the comb smooths it.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Hair : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void startDryer();
  void startComb();
  void DryerTool();
  void CombTool();
  void releaseTool();

  Sprite* hairTarget = nullptr;  // Never seen.

 private:
  // Carries the tool, and tells whether its tip is on the hair.
  bool strokeWith(Vec2 tip);
  void finishTool(ParticleSystem* particle);

  ParticleSystem* dryerParticle = nullptr;
  ParticleSystem* combParticle = nullptr;
};

// From the middle of either dryer to its nozzle.
constexpr Vec2 kNozzle{-100, 20};
// The wind from a dryer's nozzle, hidden.
ParticleSystem* addDryerParticle(Sprite& dryer);

}  // namespace quillmere::rain_makeover
