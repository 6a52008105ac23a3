// The six stages in which a tool is moved over the mess until it is gone: fires, gas, spots, stains, foam and
// the big stain. A sprite's opacity is how much of it is left; foam, which the water makes, counts upwards.
#pragma once

#include "levels/lab/room.h"
#include "levels/lab/side_panel.h"

namespace quillmere::lab {

class Rubbing : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  // The litter and the shards are drawn between these two.
  void buildUnderneath();
  void buildOnTop();

  void startFires();
  void startGas();
  void Enter_Progress_Bar();
  // One move of the held tool.
  void rub();
  // What the tool should go to next, or null if its work is done.
  const Sprite* nextTarget(Tool tool) const;

  Sprites fires, gasMarkers, spots, stains, foams, bigDirt;
  ProgressPanel* progressFrame = nullptr;

 private:
  void workOn(Sprite* target);
  void shrinkCloudOf(const Sprite* marker);
  void washFoamAwayWith(const Sprite* stain);
  void endStage();
  void Exit_Progress_Bar();

  std::vector<ParticleSystem*> gasClouds;
  SoundId fireSoundId = 0;
  bool barIsIn = false;
  int moveCount = 0;  // In this stage, for tuning the bar's steps.
};

}  // namespace quillmere::lab
