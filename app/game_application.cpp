/*
 * Makes the single application object and carries out its part in the game's life. The launch
 * measures the window in pixels, preloads the shared sounds, sets the frame rate and design
 * resolution, and then runs the loading scene. After that only the frames are stopped and started.
 * `GetBannerHeight` is driven by `viewScale` rather than by the host, and relies on the screen
 * height stored at launch.
 */
#include "app/game_application.h"

#include <memory>

#include "app/globals.h"
#include "bridges/zubvane.h"
#include "engine/engine.h"
#include "shell/splash.h"
#include "toolkit/shapes.h"

namespace quillmere {
namespace {

// clang-format off
constexpr const char* kSharedSounds[] = {
    "BMOV_1.mp3", "BMOV_2.mp3", "BMOV_3.mp3", "TS_1.mp3", "TS_2.mp3", "TS_3.mp3", "TS_4.mp3",
    "FluViewStory_Sound_1.mp3", "FluViewStory_Sound_2.mp3", "FluViewStory_Sound_3.mp3",
    "FluViewStory_Sound_4.mp3", "FluViewStory_Sound_5.mp3", "FluViewStory_Sound_6.mp3",
    "FluViewStory_Sound_7.mp3", "brushing_teeth.mp3", "arrow_tap.mp3", "maker_oven_on_off_button.mp3",
    "maker_oven_open.mp3", "oven_bake.mp3", "oven_ok.mp3", "ovenopen.mp3", "starTouch.mp3", "woosh.mp3",
    "butter_apply.mp3", "egg_crack.mp3", "jump_once.mp3", "pouring-milk.mp3", "SaltSound.mp3",
    "sauce_pour.mp3", "spoon_stir.mp3", "ZUK_pipe_water.mp3", "Trimmer.mp3", "amazing.mp3", "awesome.mp3",
    "beep_watch.mp3", "beep.mp3", "bubble_pop.mp3", "button_touch.mp3", "cheer.mp3", "cleaningSpray.mp3",
    "CoughVoice.mp3", "drink.mp3", "excellent.mp3", "fantastic.mp3", "germsOut_1.mp3", "germsOut_2.mp3",
    "germsOut_3.mp3", "great.mp3", "jumping.mp3", "Dravo_zoom_in_sfx.mp3", "Dravo_zoom_out_sfx.mp3",
    "laser2.mp3", "YIQ_Full_Screen.mp3", "QOJ-drinking.mp3", "paper_pick_up.mp3", "perfect.mp3",
    "phonering.mp3", "pick_up_tissue.mp3", "Tap_Tamsk.mp3", "Ting.mp3", "Tissue_SFX.mp3", "tool_complete.mp3",
    "ToolCome.mp3", "ToolsBack.mp3", "tweezers_close.mp3", "ui_popup.mp3", "welldone.mp3", "wonderful.mp3",
    "you_are_very_telented.mp3", "you_have_got_skills.mp3", "CakeMakingViewStoryStart.mp3",
    "CakeMakingViewStoryEnd.mp3", "walk_man.mp3",
};
// clang-format on

std::unique_ptr<GameApplication> application;

}  // namespace

// A second call builds the new object before it destroys the old one, so a reference from the
// earlier call is dead afterwards.
Application& startApplication() {
  logDebug(__func__, "main");
  application = std::make_unique<GameApplication>();
  return *application;
}

// The colour channels keep their default of 8 bits and multisampling stays at 0.
GlContextAttributes GameApplication::glContextAttributes() const { return {.depth = 24, .stencil = 8}; }

bool GameApplication::onLaunch() {
  SceneRunner& runner = sceneRunner();
  runner.setViewTitle("quillmere");
  // Still in pixels, until the design resolution is set.
  ResolutionSize = runner.windowSize();
  // `GetBannerHeight` divides by this. It must stay in pixels, because the banner's height is in
  // pixels too.
  Device_Resosultion_Height = ResolutionSize.height;

  for (const char* file : kSharedSounds) audio().preload(file);

  runner.setFrameInterval(1.0f / 60);
  runner.setDesignResolution(kDesignSize);
  runner.runScene(lodingscreen::createScene());
  return true;
}

void GameApplication::onBackground() { sceneRunner().stopAnimation(); }
void GameApplication::onForeground() { sceneRunner().startAnimation(); }

void GameApplication::GetBannerHeight(Node* layer) {
  // The id lives in a global, so the check of the next scene finds the same loop and does not
  // start a second one over it.
  if (!audio().isLooping(soundbg)) soundbg = audio().loop("WOZ_Bg.mp3", 0.3f);

  // With no banner the scale stays at exactly 1, so the question is asked again next time.
  if (layer->scale().y != 1) return;
  const auto banner = static_cast<float>(Zubvane::getBannerHeight());
  // Anchored at the middle of its bottom edge, the layer gives up height at the top, where the
  // banner is. A banner of 100 pixels on a screen of 2000 gives a scale of 0.95. That is no longer
  // 1, so later calls return early and the layer is not shrunk twice.
  layer->setAnchor({0.5f, 0});
  layer->setScale({layer->scale().x, 1 - banner / Device_Resosultion_Height});
}

}  // namespace quillmere
