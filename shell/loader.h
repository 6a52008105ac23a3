// The screen between two levels: a ten-second bar, then the story of LEVEL_NO.
#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/progress_bar.h"
#include "engine/scene/timer.h"
#include "shell/shell_layer.h"

namespace quillmere {

// Three timers carry the screen forward, and each calls one private method. startTimer calls
// progressbar_fill_start, barTimer calls progress_done and leaveTimer calls Open_Level. The
// lambdas capture this, so they act on the very screen that holds the timers.
class LoadingScreen_Complete : public Screen<LoadingScreen_Complete, ShellLayer> {
 public:
  void init() override;

  ProgressBar* loaderBar = nullptr;
  Label* percentLabel = nullptr;
  Sprite* loadingAnim = nullptr;

 private:
  void addBar();
  void progressbar_fill_start();
  void progress_done();
  void finish();
  void Open_Level();
  void onTap(Vec2 touchPoint) override;

  bool rateAsked = false;
  Timer startTimer{*this, [this] { progressbar_fill_start(); }};
  Timer barTimer{*this, [this] { progress_done(); }};
  Timer leaveTimer{*this, [this] { Open_Level(); }};
};

}  // namespace quillmere
