// Runs one scene at a time, and knows the window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ticks.h"
#include "engine/scene/scene.h"

namespace quillmere {

enum class Transition { Cut, Fade };

// Measured from the top left of the frame, in pixels.
struct PixelBox {
  float left = 0, top = 0, width = 0, height = 0;
};

class SceneRunner {
 public:
  // The first scene starts at once.
  void runScene(std::unique_ptr<Scene> scene);
  // Takes effect at the end of the frame. A fade goes through black in one second.
  void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::Cut);
  // Whether a change of scene is pending or a fade is running.
  bool changingScene() const { return pending || incoming; }
  // The running scene; during a fade, still the old one.
  Scene* scene() const { return running.get(); }
  // The scene that a pending change or a fade leads to, if any.
  Scene* nextScene() const { return pending ? pending.get() : incoming.get(); }

  // Stops actions and timers at once; drawing and input go on.
  void pause();
  void resume();
  bool paused() const;
  // Stops and restarts whole frames, as in the background.
  void stopAnimation() { isAnimating = false; }
  void startAnimation();
  bool animating() const { return isAnimating; }
  // Asks the host to end the application.
  void end() { hasEnded = true; }
  bool ended() const { return hasEnded; }

  float frameInterval() const { return interval; }
  void setFrameInterval(float seconds) { interval = seconds; }
  // What a host with a window writes over it.
  const std::string& viewTitle() const { return title; }
  void setViewTitle(std::string text) { title = std::move(text); }
  // The surface, in pixels.
  Size frameSize() const { return frame; }
  // The design resolution once one is set, before that the frame's size.
  Size windowSize() const { return design.value_or(frame); }
  // Stretches this size to fill the frame.
  void setDesignResolution(Size size) { design = size; }
  // From design units on the screen to pixels from the top left of the frame.
  Vec2 toPixels(Vec2 screenPoint) const;
  PixelBox boxInPixels(const Node& node) const;

  // Keeps a node that has left its tree until the end of the frame, since its code may still be running.
  void discard(std::unique_ptr<Node> node) { discarded.push_back(std::move(node)); }
  double secondsPlayed() const { return toSeconds(played); }

 private:
  friend class Engine;

  void step(double seconds);
  void finishFrame();
  // A fade shows the old scene in its first half and the new one in its second, under a black veil.
  const Scene* sceneInView() const;
  Opacity veil() const;

  std::unique_ptr<Scene> running, pending, incoming;
  Transition pendingTransition = Transition::Cut;
  Ticks fadeElapsed = 0;
  std::vector<std::unique_ptr<Node>> discarded;
  std::function<void(Scene&)> onSceneStarted;

  Ticks played = 0;
  double roundedAway = 0;  // Seconds that were too few for a tick, carried to the next frame.
  float interval = 1.f / 60;
  bool isAnimating = true, justRestarted = false, hasEnded = false;

  std::string title;
  Size frame;
  std::optional<Size> design;
};

SceneRunner& sceneRunner();

}  // namespace quillmere
