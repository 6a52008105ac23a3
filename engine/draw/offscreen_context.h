// A GL context with no display, for tests, screenshots and benchmarks.
#pragma once

#include "engine/core/geometry.h"

struct SDL_Window;

namespace quillmere {

// Current from its construction on. Make it before the renderer, and keep it longer.
class OffscreenContext {
 public:
  // Raises a FatalError if there is no GL.
  explicit OffscreenContext(Size frame);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void release();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace quillmere
