#include "engine/draw/offscreen_context.h"

#include <SDL.h>

#include <string>

#include "engine/core/errors.h"

namespace quillmere {

OffscreenContext::OffscreenContext(Size frame) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads the events, so Ctrl-C must act by itself.
  if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(bits, 8);
    }
    // The driver stays loaded to the end: unloading it strands its tables, which a leak checker reports.
    SDL_GL_LoadLibrary(nullptr);
    window = SDL_CreateWindow("", 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height),
                              SDL_WINDOW_OPENGL);
  }
  if (window) context = SDL_GL_CreateContext(window);
  if (context) return;

  const std::string reason = SDL_GetError();
  release();
  throw FatalError("There is no OpenGL ES 2: " + reason);
}

OffscreenContext::~OffscreenContext() { release(); }

void OffscreenContext::release() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

}  // namespace quillmere
