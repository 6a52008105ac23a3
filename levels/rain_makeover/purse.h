// Her purse: five wet things jump out of it, are dried, and go back in.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Purse : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  // Asks for a tap on the purse that she wears.
  void offer();
  void tap();
  void pickDryer();
  void DryerTool();
  void releaseDryer();
  void pickObject();
  void PurseItemsTool();
  void releaseObject();

  Sprite* purseDryer = nullptr;
  Numbered<Sprite*, 5> purseObjects;  // One that is back inside is at opacity `kUsed`.
  Numbered<Sprite*, 16> purseDrops;

 private:
  void openPopUp();
  void spill();
  void finishDrying();
  void close();

  Layer* purseLayer = nullptr;
  Sprite* purse = nullptr;
  Sprite* purseTop = nullptr;
  Sprite* purseItem = nullptr;  // The object in the hand.
  ParticleSystem* purseDryerParticle = nullptr;
};

}  // namespace quillmere::rain_makeover
