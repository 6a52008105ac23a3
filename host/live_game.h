// The game on real back ends, as both hosts run it.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/renderer.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"

namespace quillmere {

class LiveGame {
 public:
  // Launches the application on the current GL context. Throws a FatalError.
  LiveGame(Application& application, HostCalls& hostCalls, const std::filesystem::path& resources,
           const std::filesystem::path& data, Size frameSize);

  Engine& engine() { return running; }

 private:
  Files folders;
  std::unique_ptr<Renderer> glRenderer;
  std::unique_ptr<AudioOutput> audioOutput;
  Engine running;
};

}  // namespace quillmere
