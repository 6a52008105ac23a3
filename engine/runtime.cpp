/*
 * Drives the engine for a host and lets other code reach the running one. A file-level pointer is
 * set while an engine's parts exist; free functions such as `scheduler()` go through it and throw
 * a std::logic_error when it is null. A host launches an application, then repeats input, `step`
 * and `draw`. Calls posted from other threads wait in a list outside the engine, which `step`
 * empties before it turns to input and actions.
 */
#include "engine/runtime.h"

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/draw/frame.h"
#include "engine/draw/renderer.h"
#include "engine/draw/texture_cache.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/host_calls.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/scheduler.h"

namespace quillmere {
namespace {

Engine::Parts* currentParts = nullptr;

Engine::Parts& current() {
  if (!currentParts) throw std::logic_error("no engine is running");
  return *currentParts;
}

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Empties the list under the lock, but the caller runs the calls after it is released. A call may
// therefore post another without deadlock, and that one waits for the next frame.
std::vector<std::function<void()>> takePosted() {
  const std::lock_guard lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

struct Engine::Parts {
  // The first member, so that the accessors still work while the scenes are destroyed.
  struct Registration {
    // After a throw here no destructor runs for this object, so the engine already registered
    // keeps its pointer.
    explicit Registration(Parts* parts) {
      if (currentParts) throw std::logic_error("an engine is running already");
      currentParts = parts;
    }
    ~Registration() { currentParts = nullptr; }
  };

  explicit Parts(const EngineSetup& from)
      : setup(from), audio(from.audioOutput), store(from.files.writablePath()) {}

  Registration registration{this};
  EngineSetup setup;
  Audio audio;
  KeyValueStore store;
  TextureCache textureCache;
  Scheduler scheduler;
  InputDispatcher input;
  // Destroyed before the scheduler and the input dispatcher above, which nodes may still call as
  // they are deleted.
  SceneRunner runner;
  Application* application = nullptr;
  bool inBackground = false;
};

Engine::Engine(const EngineSetup& setup) : parts(std::make_unique<Parts>(setup)) {
  seedRandom(setup.seed);
  resize(setup.frameSize);
}

// Calls not yet made are dropped, or the next engine would make them.
Engine::~Engine() { takePosted(); }

bool Engine::launch(Application& application) {
  parts->application = &application;
  return application.onLaunch();
}

void Engine::resize(Size frameSize) {
  // A minimised window may report no size at all.
  if (frameSize.width > 0 && frameSize.height > 0) parts->runner.frame = frameSize;
}

void Engine::step(double seconds) {
  // While the animation is stopped, posted calls and input stay queued.
  if (!parts->runner.animating()) return;
  for (const auto& call : takePosted()) call();
  parts->input.deliver();
  parts->runner.step(seconds);
}

void Engine::draw() {
  const SceneRunner& runner = parts->runner;
  drawFrame(renderer(), runner.sceneInView(), runner.windowSize(), runner.frameSize(), runner.veil());
}

void Engine::touch(TouchPhase phase, int finger, Vec2 pixel) {
  if (parts->inBackground) return;
  // From pixels with y down to design units with y up. With a window of 768 by 1024 and a frame of
  // 1536 by 2048, pixel (384, 512) becomes (192, 768).
  const Size window = parts->runner.windowSize(), frame = parts->runner.frameSize();
  parts->input.queueTouch(
      phase, finger,
      {pixel.x * window.width / frame.width, window.height - pixel.y * window.height / frame.height});
}

void Engine::releaseKey(int keyCode) {
  if (!parts->inBackground) parts->input.queueKey(keyCode);
}

void Engine::enterBackground() {
  // The flag goes up first, so that `touch` and `releaseKey` queue nothing while the fingers are
  // lifted.
  if (std::exchange(parts->inBackground, true)) return;
  parts->input.liftAllFingers();
  // A phone may drop the GL context while the game is away, and with it the paint in the textures.
  parts->setup.renderer.readBackDrawnTextures();
  if (parts->application) parts->application->onBackground();
}

void Engine::enterForeground() {
  if (std::exchange(parts->inBackground, false) && parts->application) parts->application->onForeground();
}

void Engine::watchScenes(std::function<void(Scene&)> onSceneStarted) {
  parts->runner.onSceneStarted = std::move(onSceneStarted);
}

void postToEngineThread(std::function<void()> call) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
}

std::int64_t currentTime() {
  return current().setup.startTime + static_cast<std::int64_t>(sceneRunner().secondsPlayed());
}

SceneRunner& sceneRunner() { return current().runner; }
Scheduler& scheduler() { return current().scheduler; }
InputDispatcher& inputDispatcher() { return current().input; }
Audio& audio() { return current().audio; }
KeyValueStore& store() { return current().store; }
TextureCache& textureCache() { return current().textureCache; }
Renderer& renderer() { return current().setup.renderer; }
HostCalls& hostCalls() { return current().setup.hostCalls; }
Files& files() { return current().setup.files; }

}  // namespace quillmere
