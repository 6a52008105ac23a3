/*
 * Alternates between showing frames and handling the events that have queued up, until the scene
 * runner reports the end. While something animates, frames are paced by a deadline; otherwise the
 * thread sleeps until an event arrives. Mouse and finger positions are both reduced to shares of
 * the window before they reach the engine as pixels.
 */
#include "host/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/text.h"
#include "engine/runtime.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_runner.h"
#include "host/desktop/window.h"

namespace quillmere {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Real fingers are masked to non-negative numbers in handleFinger, so the mouse cannot be taken
// for one.
constexpr int kMouseFinger = -1;

class MainLoop {
 public:
  MainLoop(Engine& toDrive, Window& shownIn) : engine(toDrive), window(shownIn) {}

  void run() {
    showFrame();
    logDebug("first frame");
    while (!sceneRunner().ended()) {
      sceneRunner().animating() ? showFrame() : sleepUntilEvent();
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
  }

 private:
  void showFrame() {
    const auto now = Clock::now();
    // The step is the real time since the previous frame began, so the game keeps pace when frames
    // are late.
    engine.step(Seconds(now - lastFrame).count());
    lastFrame = now;
    engine.draw();
    window.present();

    // Vsync may be absent, or faster than the game. A late frame is not made up for.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(sceneRunner().frameInterval()));
    // With an interval of 20 ms, a deadline of 100 moves to 120. If it is already 130 by then, the
    // deadline becomes 130 and there is no sleep, so no burst of frames follows.
    nextFrame = std::max(nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }

  void sleepUntilEvent() {
    // With a null pointer SDL leaves the event in the queue, where the polling loop in run() finds
    // it.
    SDL_WaitEvent(nullptr);
    // Restarts both clocks, or the time asleep would be passed to the engine as one huge step.
    lastFrame = nextFrame = Clock::now();
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return sceneRunner().end();
      case SDL_WINDOWEVENT: return handleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN: return handleButton(TouchPhase::Down, event.button);
      case SDL_MOUSEBUTTONUP: return handleButton(TouchPhase::Up, event.button);
      case SDL_MOUSEMOTION:
        // Motion without the left button held is mere hovering and no touch.
        if (event.motion.state & SDL_BUTTON_LMASK) mouse(TouchPhase::Move, event.motion.x, event.motion.y);
        return;
      case SDL_FINGERDOWN: return handleFinger(TouchPhase::Down, event.tfinger);
      case SDL_FINGERMOTION: return handleFinger(TouchPhase::Move, event.tfinger);
      case SDL_FINGERUP: return handleFinger(TouchPhase::Up, event.tfinger);
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) engine.releaseKey(kBackKey);
        return;
    }
  }

  void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      // The size is asked for anew, because the event gives it in window units and the engine
      // wants pixels.
      case SDL_WINDOWEVENT_SIZE_CHANGED: return engine.resize(window.pixels());
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return engine.enterBackground();
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return engine.enterForeground();
    }
  }

  void handleButton(TouchPhase phase, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) mouse(phase, event.x, event.y);
  }

  void mouse(TouchPhase phase, int x, int y) {
    const Size size = window.size();
    // Mouse units can differ from pixels, so the position goes on as a share. In a window 800
    // units and 1600 pixels wide, x = 400 becomes 0.5 and then pixel 800.
    touch(phase, kMouseFinger, {x / size.width, y / size.height});
  }

  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad.
    // SDL's finger ids have 64 bits; the mask keeps the low 31. The coordinates are already shares
    // of the window.
    touch(phase, static_cast<int>(event.fingerId & INT32_MAX), {event.x, event.y});
  }

  // A dragging mouse can leave the window, but what it carries must stay in sight.
  void touch(TouchPhase phase, int finger, Vec2 share) {
    const Size pixels = window.pixels();
    engine.touch(
        phase, finger,
        {std::clamp(share.x, 0.f, 1.f) * pixels.width, std::clamp(share.y, 0.f, 1.f) * pixels.height});
  }

  Engine& engine;
  Window& window;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
};

}  // namespace

void runMainLoop(Engine& engine, Window& window) { MainLoop(engine, window).run(); }

}  // namespace quillmere
