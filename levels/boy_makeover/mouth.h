// The mouth pop-up: a spray freshens the breath, a brush scrubs the teeth, and a scaler picks off the crumbs.
#pragma once

#include "levels/boy_makeover/tools.h"
#include "toolkit/play_scene.h"

namespace quillmere::boy_makeover {

class BoyMakeOver;

class Mouth : public Activity<BoyMakeOver> {
 public:
  using Activity::Activity;

  void buildBehindBar();
  void buildPopUp();
  void open();
  void bringInTool();
  void MouthsprayMove();
  void Brushmove();
  void ScalerMove();

  Numbered<Sprite*, 8> dirtPieces;
  Sprite* yellowFilm = nullptr;  // Each rub of the brush takes off one step of its opacity.

 private:
  void addTool(Tool tool, const std::string& thumb, Vec2 thumbPlace);
  void finishRubbing(Tool next);
  void close();

  ParticleSystem* badBreath = nullptr;
  ParticleSystem* badBreathInPopUp = nullptr;
  Sprite* veil = nullptr;
  Sprite* mouthPopup = nullptr;
};

}  // namespace quillmere::boy_makeover
