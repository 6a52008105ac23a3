// The potion: three bottles are mixed in a jug, and the mixture brings the fairy down to earth.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Potion : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  struct Bottle {
    Sprite* sprite = nullptr;
    Sprite* shadow = nullptr;
    ParticleSystem* fumes = nullptr;
    bool poured = false;
  };

  void build();
  void start();
  void dragPotion();
  void pickBottle();
  void dragBottle();
  void releaseBottle();
  void pourOverFairy();

  Numbered<Bottle, 3> bottles;

 private:
  void SwingBtl_tool();
  void closePopUp();
  void DropMove();
  void landFairy();

  Layer* potionLayer = nullptr;
  Sprite* jugLid = nullptr;
  ParticleSystem* pourParticle = nullptr;
  Numbered<Sprite*, 4> pourDrops, potionDrops;
  int subIndex = 0;  // The bottle in the hand.
  int roundNo = 0;   // Pours done.
};

}  // namespace quillmere::fairy
