// The desktop's window, with a current OpenGL ES 2 context.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/core/geometry.h"

namespace quillmere {

class Window {
 public:
  // Without a size it is 3:4 and fits the display. Throws a FatalError if there is no display or no GL.
  Window(std::optional<Size> size, const GlContextAttributes& attributes);

  // In the units of mouse events, which on a dense display are larger than pixels.
  Size size() const;
  Size pixels() const;
  void setTitle(const std::string& title);
  void present();

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace quillmere
