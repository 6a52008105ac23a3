// The control layer on top of every story and play scene: the exit button, the back key and Next.
#pragma once

#include "engine/nodes/sprite.h"
#include "engine/scene/scene.h"

namespace quillmere {

// It sees every touch before its scene does, and passes every touch on.
class coin_panal : public Screen<coin_panal> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onKeyReleased(int keyCode) override;

  // The level is finished: unlocks the next one and shows Next.
  void Enter_Next_Btn();
  // Pauses the level and opens the exit pop-up.
  void Replace_Level();
  // Leaves for the next level, by way of the loader.
  void Replace_Next();

  Sprite* exitButton = nullptr;
  Sprite* nextButton = nullptr;
  // Off screen, unless a scene moves it in.
  Sprite* moreGamesButton = nullptr;
  Sprite* adIcon = nullptr;

 private:
  void tapExit();
  void tapNext();
  void tapMoreGames();

  // Never seen. A delay that runs on one of these is a debounce: the back key's, and that of the two
  // buttons that pulse for ever and so cannot carry their own.
  Sprite* backKeyGuard = nullptr;
  Sprite* levelsButton = nullptr;
};

}  // namespace quillmere
