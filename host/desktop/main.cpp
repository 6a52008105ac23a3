// The game in a desktop window.
#include <cstdio>

#include "engine/core/text.h"
#include "engine/scene/scene_runner.h"
#include "host/desktop/desktop_host_calls.h"
#include "host/desktop/main_loop.h"
#include "host/desktop/options.h"
#include "host/desktop/window.h"
#include "host/live_game.h"

namespace quillmere {
namespace {

// The window needs the application's attributes, and the game the window's size in pixels. Locals
// are destroyed in reverse, so the game goes before the host calls and the window with its GL
// context.
void play(const Options& options) {
  Application& application = startApplication();
  Window window(options.size, application.glContextAttributes());
  DesktopHostCalls answers;
  LiveGame game(application, answers, options.resources, options.data, window.pixels());
  window.setTitle(sceneRunner().viewTitle());
  runMainLoop(game.engine(), window);
}

}  // namespace
}  // namespace quillmere

int main(int argc, char** argv) {
  using namespace quillmere;
  try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
      std::fputs(kUsage, stdout);
    } else {
      play(options);
    }
    return 0;
  } catch (const UsageError& error) {
    // UsageError derives from std::exception, so its handler has to come first. A bad command line
    // exits with 2, other failures with 1.
    logError(format("%s (--help lists the options)", error.what()));
    return 2;
  } catch (const std::exception& error) {
    logError(error.what());
    return 1;
  }
}
