// The floor for frame times: a background and 100 moving sprites, drawn by plain GLES calls and no engine.
#pragma once

#include <GLES2/gl2.h>

#include <chrono>

#include "engine/draw/image.h"

namespace quillmere {

class BareFrame {
 public:
  static constexpr Size kFrame{768, 1024};
  static constexpr int kSprites = 100, kSpriteSide = 128;

  static Image backgroundPicture();
  // Half transparent all over, so that no renderer can trim it or skip its blending.
  static Image spritePicture();
  // Always wholly on the screen.
  static Vec2 spriteCentre(int sprite, int frame);

  // Shares the current context with a renderer, and leaves it as the renderer needs it.
  BareFrame();
  void draw(int frame) const;

 private:
  GLuint program, background, sprite;
};

// Includes the time that GL takes to finish what `work` asked of it.
double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace quillmere
