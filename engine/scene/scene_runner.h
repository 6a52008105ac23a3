// Runs one scene at a time, and knows the window.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace quillmere {

enum class Transition { Cut, Fade };

// Measured from the top left of the frame, in pixels.
struct PixelBox {
  float left = 0, top = 0, width = 0, height = 0;
};

class SceneRunner {
 public:
  void runScene(std::unique_ptr<Scene> scene);
  // Takes effect at the end of the frame. A fade goes through black in one second.
  void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::Cut);
  // Whether a change of scene is pending or a fade is running.
  bool changingScene() const;
  // The running scene; during a fade, still the old one.
  Scene* scene() const;

  // Stops actions and timers at once; drawing and input go on.
  void pause();
  void resume();
  bool paused() const;
  // Stops and restarts whole frames, as in the background.
  void stopAnimation();
  void startAnimation();
  bool animating() const;
  // Asks the host to end the application.
  void end();
  bool ended() const;

  float frameInterval() const;
  void setFrameInterval(float seconds);
  // What a host with a window writes over it.
  const std::string& viewTitle() const;
  void setViewTitle(std::string title);
  // The surface, in pixels.
  Size frameSize() const;
  // The design resolution once one is set, before that the frame's size.
  Size windowSize() const;
  // Stretches this size to fill the frame.
  void setDesignResolution(Size size);
  PixelBox boxInPixels(const Node& node) const;
};

SceneRunner& sceneRunner();

}  // namespace quillmere
