/*
 * Builds the back ends and the engine on them, then launches the application. The members are made
 * in the order of their declaration, so the folders exist before the audio output is opened from
 * them, and both back ends before the engine receives them.
 */
#include "host/live_game.h"

#include <ctime>
#include <random>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/platform/mixer_output.h"
#include "engine/scene/scene.h"

namespace quillmere {

LiveGame::LiveGame(Application& application, HostCalls& hostCalls, const std::filesystem::path& resources,
                   const std::filesystem::path& data, Size frameSize)
    : folders(resources, data),
      glRenderer(makeGlesRenderer()),
      audioOutput(openAudioOutput(folders)),
      running({.renderer = *glRenderer,
               .audioOutput = *audioOutput,
               .hostCalls = hostCalls,
               .files = folders,
               .seed = std::random_device()(),
               .startTime = std::time(nullptr),
               .frameSize = frameSize}) {
  // This runs after all members are built but before the launch.
  if (!std::filesystem::is_directory(resources)) throw FatalError("no resources in " + resources.string());
  running.watchScenes([](Scene& scene) { logDebug("scene " + scene.name()); });
  if (!running.launch(application)) throw FatalError("the launch failed");
}

}  // namespace quillmere
