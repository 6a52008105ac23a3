// The table clean-up: two dirty plates go, a sponge turns the dust into soap, and a tissue wipes that away.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Table : public Activity<LunchView> {
 public:
  using Activity::Activity;

  struct Plate {
    Sprite* sprite = nullptr;
    HintArrow* arrow = nullptr;
    bool taken = false;
  };

  void build();
  void start();
  void takePlates();
  void pickSponge();
  void Tool1_Action();  // The sponge is dragged.
  void releaseSponge();
  void pickTissue();
  void Tool2_Action();  // The tissue is dragged.
  void releaseTissue();

  Numbered<Plate, 2> dirtyPlates;
  // The opacity of the dust and of each bubble is how much of it is left.
  Sprite* tableDust = nullptr;
  Numbered<Sprite*, 14> soapBubbles;
  Sprite* sponge = nullptr;
  Sprite* tissue = nullptr;

 private:
  void bringIn(Sprite* tool, const Sprite* target);
  void startRubbing(const std::string& loop);
  void finishRubbing(Sprite* tool, float leavesAfter, Action next);
  void interruptRubbing(Sprite* tool, const Sprite* target);
  void finishSponge();
  void wipe(Sprite* bubble);

  ParticleSystem* spongeFoam = nullptr;
  int spongeMoves = 0;
};

}  // namespace quillmere::lunch
