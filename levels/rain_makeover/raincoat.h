// The side panel of raincoats. She may try on any number of them, and Done ends the level.
#pragma once

#include "toolkit/item_panel.h"
#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Raincoat : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void build();
  void start();
  void tap();

  ItemPanel* raincoatItems = nullptr;
  Sprite* doneButton = nullptr;

 private:
  void open();
  void tryOn(int raincoat);
  void close();

  Sprite* sidePanel = nullptr;
  Sprite* raincoatFlyer = nullptr;
  ParticleSystem* doneParticle = nullptr;
};

}  // namespace quillmere::rain_makeover
