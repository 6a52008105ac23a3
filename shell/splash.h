// The first screen: a picture that fills with colour while the ad SDK gets ready.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/timer.h"

namespace quillmere {

class lodingscreen : public Screen<lodingscreen> {
 public:
  void init() override;

  ProgressBar* splashBar = nullptr;

 private:
  void progressbar_fill_start();
  void AdLoad();
  void progress_done();

  int tickCount = 0;
  Timer startTimer{*this, [this] { progressbar_fill_start(); }};
  Timer adTimer{*this, [this] { AdLoad(); }};
  Timer barTimer{*this, [this] { progress_done(); }};
};

}  // namespace quillmere
