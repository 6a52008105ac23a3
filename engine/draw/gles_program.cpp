/*
 * Builds a GL program from a shared vertex shader and a fragment shader chosen by the shading.
 * Both kinds get the same attribute locations, so a caller can switch between them without setting
 * up its vertex arrays again.
 */
#include "engine/draw/gles_program.h"

#include <array>
#include <string>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

// The third coordinate is w, so GL divides by it and bends the texels to the perspective: (1, 0,
// 2) lands at x 0.5.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec2 cornerTexel;
attribute vec4 cornerTint;
varying vec2 texel;
varying vec4 tint;
void main() {
  gl_Position = vec4(position.xy, 0.0, position.z);
  texel = cornerTexel;
  tint = cornerTint;
})";

// Medium precision cannot tell the pixels of a large picture apart.
constexpr const char* kFragmentOpening = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
varying vec4 tint;
)";

const char* fragmentMain(Shading shading) {
  if (shading == Shading::Mask) {
    // Discarding keeps a pixel out of the stencil; merely writing a clear colour would still count
    // it.
    return "void main() { if (texture2D(picture, texel).a == 0.0) discard; gl_FragColor = tint; }";
  }
  return "void main() { gl_FragColor = texture2D(picture, texel) * tint; }";
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives as long as the program.
}

}  // namespace

GLuint buildProgram(Shading shading) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentOpening) + fragmentMain(shading));
  // Locations take effect at the link, so they must be bound before it.
  glBindAttribLocation(program, kPositionAttribute, "position");
  glBindAttribLocation(program, kTexelAttribute, "cornerTexel");
  glBindAttribLocation(program, kTintAttribute, "cornerTint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  // A shader that failed to compile fails the link too, so this one check covers both.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw FatalError(std::string("OpenGL ES cannot build a shader: ") + reason.data());
}

}  // namespace quillmere
