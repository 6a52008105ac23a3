// The new dress, which is dragged onto her and replaces her wet clothes.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

// The middle of her body, where new clothes land.
constexpr Vec2 kBody{515, 495};

class Dress : public Activity<GirlMakeup> {
 public:
  using Activity::Activity;

  void offer(float wait);
  void start();
  void NewDressTool();
  void release();

 private:
  void wear();
};

}  // namespace quillmere::rain_makeover
