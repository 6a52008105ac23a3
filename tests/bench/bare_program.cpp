// The floor for launch time and memory: a window, a GL context and one textured frame, without the engine.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The same size as BareFrame::kFrame and as the --size that the game is launched with.
constexpr int kWidth = 768, kHeight = 1024;
constexpr const char* kVertexShader =
    "attribute vec2 corner; varying vec2 uv; void main() { gl_Position = vec4(corner, 0., 1.); uv = corner; "
    "}";
constexpr const char* kFragmentShader =
    "precision highp float; uniform sampler2D picture; varying vec2 uv;"
    "void main() { gl_FragColor = texture2D(picture, uv); }";

// Creates no texture name: the picture goes into the default texture, which is bound from the
// start. The program object is never deleted and lasts as long as the context.
void drawBackground() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  // 768 × 1024 × 4 bytes, so 3 MiB of this process's memory figure is this one buffer.
  const std::vector<unsigned char> pixels(kWidth * kHeight * 4, 200);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // As a strip, these four corners make two triangles that cover the whole of clip space.
  constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  // SDL applies these attributes when it creates the window and context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  // Leaves without the line below, which measureLaunch reports as a program that ended too early.
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  drawBackground();
  SDL_GL_SwapWindow(window);
  // measureLaunch stops its clock when it reads these words.
  std::fputs("first frame\n", stderr);
  glFinish();
  // Keeps the process alive while measureLaunch waits 300 ms and then reads its peak memory.
  SDL_Delay(1000);
  SDL_Quit();
}
