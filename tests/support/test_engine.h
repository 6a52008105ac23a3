// An engine with silent back ends, a clock that the test turns, and a record of what the game did.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/files.h"
#include "engine/platform/host_calls.h"
#include "engine/runtime.h"
#include "engine/scene/scene_runner.h"
#include "tests/support/folders.h"

namespace quillmere {

class RecordingHost : public HostCalls {
 public:
  std::string call(const HostMethod& method, std::span<const int> arguments) override;

  std::vector<std::string> calls;              // Such as "showIconAd 0 1024 0 0".
  std::map<std::string, std::string> answers;  // By method name.
};

// Make it before any node, and keep it longer. A fixture can simply derive from it.
class TestEngine {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Without `resources` only the pictures from `addPicture` exist, and every sound counts as present.
  explicit TestEngine(const std::filesystem::path& resources = {}, Size frameSize = {768, 1024},
                      std::unique_ptr<Renderer> renderer = makeSilentRenderer());

  // Puts a white picture among the resources of an engine that was made without any.
  void addPicture(const std::string& name, int width, int height) const;

  // Makes the scene the running one, with a design resolution of 768 x 1024, and gives its layer.
  Layer& start(std::unique_ptr<Scene> scene = std::make_unique<Scene>(std::make_unique<Layer>()));
  template <class Class>
  Class& start() {
    sceneRunner().setDesignResolution(kDesignSize);
    return static_cast<Class&>(start(Class::createScene()));
  }
  std::string sceneName() const { return sceneRunner().scene()->name(); }

  void stepFrames(int frames);
  void play(double seconds);
  // Gives the seconds that it took, or -1 if the condition did not come to hold.
  double playUntil(const std::function<bool()>& condition, double atMost = 120);

  // Points are in design units on the screen. Each is delivered at once, with no time passing.
  void touch(TouchPhase phase, Vec2 point, int finger = 0);
  void tap(Vec2 point);
  void tap(const Node* node);
  void releaseKey(int keyCode);

  TemporaryFolder ownResources, data;
  Files fileAccess;
  std::unique_ptr<Renderer> drawing;
  SilentAudioOutput speaker;
  RecordingHost host;
  std::vector<std::string> sounds;  // Every file started, loops too.
  Engine engine;

 private:
  static constexpr Size kDesignSize{768, 1024};
};

}  // namespace quillmere
