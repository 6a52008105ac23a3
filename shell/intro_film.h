// The intro film: four pictures and their captions tell how the fairy lost her necklace.
#pragma once

#include <array>

#include "engine/platform/audio.h"
#include "shell/shell_layer.h"
#include "toolkit/typewriter.h"

namespace quillmere {

class Teaser_View : public Screen<Teaser_View, HomewardLayer> {
 public:
  void init() override;

  std::array<Sprite*, 4> filmPictures{};
  Label* captionLabel = nullptr;
  Sprite* skipButton = nullptr;

 private:
  void addScreen();
  void addCamera();
  void typeCaption(std::size_t lineIndex, float firstTickAfter);
  void slideTo(std::size_t picture);
  void endCaption(std::size_t lineIndex);
  void tapWayOut(Vec2 touchPoint) override;
  void onLeaving() override;

  Typewriter typewriter{*this};
  SoundId loopSoundId = 0;
};

}  // namespace quillmere
