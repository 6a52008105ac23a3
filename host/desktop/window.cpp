/*
 * Sets up SDL's video, a window and an OpenGL ES 2 context, in that order, since each needs the
 * one before. The members are declared in the same order, so they are torn down in reverse, also
 * when the constructor throws halfway.
 */
#include "host/desktop/window.h"

#include <algorithm>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace quillmere {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

Size sizeThatFitsTheDisplay() {
  // These numbers stand if SDL does not fill in the bounds.
  SDL_Rect display{0, 0, 768, 1024};
  SDL_GetDisplayUsableBounds(0, &display);
  // Cutting down to a whole unit keeps the ratio exactly 3:4. A usable area of 1920 x 1040 gives
  // min(640, 260) * 0.92, cut to 239, and so a window of 717 x 956.
  const int unit = kShareOfDisplay * std::min(display.w / 3, display.h / 4);
  return {3.f * unit, 4.f * unit};
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void ask(const GlContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  // SDL wants the number of sample buffers here, 0 or 1, and the samples per pixel in the next
  // call.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

Size measure(SDL_Window* window, void (*get)(SDL_Window*, int*, int*)) {
  int width = 0, height = 0;
  get(window, &width, &height);
  // At least 1, because the main loop divides mouse positions by the size.
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

Window::Video::Video() {
  // A finger must not arrive a second time as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Asks X11 window managers to leave the compositor running.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(format("no display: %s", SDL_GetError()));

  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was chosen on purpose and is accepted, even one without a
  // display.
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run for an object whose constructor throws, so SDL is shut down
    // here.
    SDL_Quit();
    throw FatalError("no display: neither X11 nor Wayland can be reached");
  }
  SDL_StopTextInput();
}

Window::Window(std::optional<Size> wanted, const GlContextAttributes& attributes) {
  ask(attributes);
  const Size initial = wanted ? *wanted : sizeThatFitsTheDisplay();
  window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initial.width,
                                initial.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // Covers both failures: without a window no context is tried, and SDL's error still tells about
  // the window.
  if (!context) throw FatalError(format("no OpenGL ES 2: %s", SDL_GetError()));
  // The result is not checked, since the main loop also paces itself by the clock.
  SDL_GL_SetSwapInterval(1);
}

Size Window::size() const { return measure(window.get(), SDL_GetWindowSize); }

Size Window::pixels() const { return measure(window.get(), SDL_GL_GetDrawableSize); }

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window.get(), title.c_str()); }

void Window::present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace quillmere
