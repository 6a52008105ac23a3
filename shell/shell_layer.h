// What the menu, the film, the map and the loader share: the sponsor button, more games and the icon ad.
#pragma once

#include "engine/nodes/sprite.h"
#include "engine/scene/scene.h"

namespace quillmere {

class ShellLayer : public Layer {
 public:
  bool onTouchBegan(const Touch& touch) final;

  Sprite* sponsorButton = nullptr;
  Sprite* moreGamesButton = nullptr;
  // The frame that lies under the host's icon ad. Hidden when no ad is ready.
  Sprite* adIcon = nullptr;

 protected:
  struct IconAd {
    Vec2 frame, ad;
    float scale = 1.15f;
    int z = 50;
  };

  void addSponsorButton(Vec2 position);
  void addMoreGamesButton(Vec2 position, int z = 0);
  void addIconAd(const IconAd& icon);

  // A finger came down, and not on the sponsor button.
  virtual void onTap(Vec2 touchPoint) = 0;
};

// The film and the map: Home and more games in the top corner, and one way out in the screen's life.
class HomewardLayer : public ShellLayer {
 public:
  void onKeyReleased(int keyCode) final;

  Sprite* homeButton = nullptr;

 protected:
  void addCornerButtons();
  // Whether this tap takes the screen's one way out through `button`. If so, it has clicked.
  bool leavesBy(Sprite* button, Vec2 touchPoint);

  // Tests the screen's own ways out.
  virtual void tapWayOut(Vec2 touchPoint) = 0;
  // The child has chosen to leave.
  virtual void onLeaving() {}

 private:
  void onTap(Vec2 touchPoint) final;

  bool touchLock = false;
};

}  // namespace quillmere
