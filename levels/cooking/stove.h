// The stove: the gas is lit, vegetables go into the pot, and stirring turns them into soup.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Stove : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  // From the pot to what is in it.
  static constexpr Vec2 kSurface{5, 25};

  void addProgressPanel();
  void build();
  void start();

  Sprite* stove = nullptr;
  Sprite* knob = nullptr;
  Sprite* pot = nullptr;
  Sprite* potLid = nullptr;
  Sprite* soup = nullptr;
  Sprite* spoon = nullptr;
  ProgressPanel* progressFrame = nullptr;

 private:
  void lightGas();
  void dropInPot(int pickedVeg);
  void bringInSpoon();
  void dipSpoon();
  void offerStirring();
  void stir();
  void finishSoup();
  void clearAway();
  void progressbar_come();
  void progressbar_out();

  Sprite* potWater = nullptr;
  ParticleSystem* flames = nullptr;
  ParticleSystem* steam = nullptr;
  ParticleSystem* oilBubbles = nullptr;
  Thumb spoonThumb;
  SoundId gasSoundId = 0;
};

}  // namespace quillmere::cooking
