// The bouquet: five flowers are taken from a tray, in any order, and each is put on its own outline.
#pragma once

#include "levels/cake/prop.h"

namespace quillmere::cake {

class Bouquet : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build();
  void bringIn();
  void pick();
  void drag();
  void release();

  Sprite* outline() const { return flowerOutlines[flowerIndex]; }

  Numbered<Sprite*, 5> flowerThumbs;  // Visible while they are in the tray.

 private:
  int firstFlowerLeft() const;
  void awaitPick();
  void land();
  void PanelItemsMove();
  void sendAway();

  Sprite* bouquet = nullptr;
  Sprite* bouquetVeil = nullptr;
  Layer* bouquetPopup = nullptr;  // At the origin while it is open, so its points are the scene's.
  Numbered<Sprite*, 5> flowerOutlines;
  Sprite* flowerTray = nullptr;
  Sprite* heldFlower = nullptr;
  ParticleSystem* flowerParticle = nullptr;
  HintArrow* hintArrow = nullptr;
  int flowerIndex = 0;  // The one taken last.
};

}  // namespace quillmere::cake
