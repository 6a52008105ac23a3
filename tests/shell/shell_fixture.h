// The game on a silent engine with its real resources, and with the globals as they are at load.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "app/game_application.h"
#include "app/globals.h"
#include "engine/engine.h"
#include "engine/platform/key_value_store.h"
#include "tests/support/test_engine.h"

namespace quillmere {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShellTest : public testing::Test, public TestEngine {
 protected:
  // How far off a moment may be: it falls on a frame, and a change of scene waits for that frame's end.
  static constexpr double kSlack = 2.5 * kFrame;
  static constexpr const char* kHideIconAd = "showIconAd 0 1024 0 0";

  explicit ShellTest(Size frameSize = {768, 1024}) : TestEngine(builtResources(), frameSize) {
    LEVEL_NO = open_check = soundbg = RainSound1 = 0;
    LockManage = true;
    RateUsManage = false;
    Device_Resosultion_Height = frameSize.height;
  }
  void TearDown() override { EXPECT_THAT(speaker.missingFiles(), IsEmpty()); }

  template <class Class>
  Class& running() {
    return dynamic_cast<Class&>(sceneRunner().scene()->layer());
  }
  double secondsUntilScene(const std::string& name) {
    return playUntil([&] { return sceneName() == name; });
  }
  // What has happened since the last time of asking.
  std::vector<std::string> newCalls() { return std::exchange(host.calls, {}); }
  std::vector<std::string> newSounds() { return std::exchange(sounds, {}); }
  long timesCalled(const std::string& call) const { return std::ranges::count(host.calls, call); }
};

}  // namespace quillmere
