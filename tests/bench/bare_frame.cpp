/*
 * Draws the benchmark's frame with bare GLES calls. The constructor compiles one program and
 * uploads two gradient textures; draw then builds all the corners anew for the given frame number
 * and issues two draw calls, one for the background and one for all the sprites. The pictures and
 * sprite positions are public functions, so that the engine can be given the same scene.
 */
#include "tests/bench/bare_frame.h"

#include <cmath>
#include <vector>

namespace quillmere {
namespace {

// One attribute carries both halves of a corner: xy is the place in clip space and zw the place in
// the picture.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
varying vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })";
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); })";

// Colours are not yet multiplied by alpha; textureOf does that on upload. Red runs from 0 at the
// left to 254 at x 767 of 768.
Image gradient(int width, int height, std::uint8_t alpha) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.at(x, y) = {std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height), 160, alpha};
    }
  }
  return image;
}

GLuint textureOf(const Image& image) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default filter expects mipmaps, and none are uploaded.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    // GLES 2 requires this for sides that are no power of two, such as 768.
    glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               premultiplied(image).pixels.data());
  return name;
}

// Adds two triangles, six corners of four floats. Picture row 0 goes to the top: for the full
// frame, u 0 and v 0 give the point (0, 1024), which becomes (-1, 1) in clip space.
void addQuad(std::vector<float>& corners, Vec2 centre, Size size) {
  for (const auto& [u, v] : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const float x = centre.x + (u - 0.5f) * size.width, y = centre.y + (0.5f - v) * size.height;
    corners.insert(corners.end(),
                   {2 * x / BareFrame::kFrame.width - 1, 2 * y / BareFrame::kFrame.height - 1, u, v});
  }
}

}  // namespace

Image BareFrame::backgroundPicture() { return gradient(kFrame.width, kFrame.height, 255); }

Image BareFrame::spritePicture() { return gradient(kSpriteSide, kSpriteSide, 128); }

Vec2 BareFrame::spriteCentre(int sprite, int frame) {
  // The swing plus half a sprite just reaches the edge: 320 + 64 = 384 is half the width, and 448
  // + 64 = 512 half the height.
  return kFrame.centre() +
         Vec2{320 * std::sin(sprite * 1.7f + frame * 0.02f), 448 * std::cos(sprite * 0.9f + frame * 0.03f)};
}

BareFrame::BareFrame()
    : program(glCreateProgram()),
      background(textureOf(backgroundPicture())),
      sprite(textureOf(spritePicture())) {
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // Takes effect only at the next link, so it must come before glLinkProgram.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glEnableVertexAttribArray(0);
  // The source factor is GL_ONE because the textures hold premultiplied colours.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareFrame::draw(int frame) const {
  std::vector<float> corners;
  addQuad(corners, kFrame.centre(), kFrame);
  for (int i = 0; i < kSprites; ++i) addQuad(corners, spriteCentre(i, frame), {kSpriteSide, kSpriteSide});

  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program);
  // GL reads straight from the vector, which must stay alive and unchanged until both draw calls
  // are made.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
  glClear(GL_COLOR_BUFFER_BIT);
  // The background is opaque and needs no blending; the sprites do, so it comes back on for them.
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, background);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, sprite);
  glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
  glUseProgram(previous);
}

}  // namespace quillmere
