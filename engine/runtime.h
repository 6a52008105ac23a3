// The engine as a host sees it: made from the host's back ends, then driven frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/core/geometry.h"
#include "engine/scene/input.h"

namespace quillmere {

class AudioOutput;
class Files;
class HostCalls;
class Renderer;
class Scene;

// The back ends belong to the host and outlive the engine.
struct EngineSetup {
  Renderer& renderer;
  AudioOutput& audioOutput;
  HostCalls& hostCalls;
  Files& files;
  std::uint32_t seed = 1;
  std::int64_t startTime = 0;  // Seconds since 1970.
  Size frameSize = {768, 1024};
};

// There is one engine at a time. It owns the scene runner, the audio, the store and the texture cache, and
// serves `sceneRunner()`, `audio()`, `store()`, `textureCache()`, `renderer()`, `files()` and `hostCalls()`.
// Every call is made on one thread, and any of them may throw a FatalError.
class Engine {
 public:
  explicit Engine(const EngineSetup& setup);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs the application's launch handler and starts its first scene.
  bool launch(Application& application);
  void resize(Size frameSize);

  // One frame: input and posted calls, actions, timers, then changes of scene. Counts 0.1 s at most, and does
  // nothing while the animation is stopped.
  void step(double seconds);
  // Draws the running scene into the whole frame. Changes no state, so a host may leave it out.
  void draw();

  // Input waits for the next step. `pixel` is measured from the top left of the frame. Pass every move: the
  // engine keeps one for each finger and frame, and none that goes nowhere.
  void touch(TouchPhase phase, int finger, Vec2 pixel);
  void releaseKey(int keyCode);

  // Leaving lifts the fingers that are down. Saying either twice is harmless.
  void enterBackground();
  void enterForeground();

  // Tells a tool of each scene as it becomes the running one.
  void watchScenes(std::function<void(Scene&)> onSceneStarted);

  struct Parts;

 private:
  std::unique_ptr<Parts> parts;
};

// May be called from any thread, at any time. The call is made at the start of the next frame, however long
// the application stays in the background.
void postToEngineThread(std::function<void()> call);

}  // namespace quillmere
