// Where the engine enters a game: the application object and the hook that makes it.
#pragma once

namespace quillmere {

// Bits for each channel and buffer of the surface that the host is to create.
struct GlContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 0, stencil = 0;
  int multisamples = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  // Called once the surface exists. Returns whether the launch succeeded.
  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  // Asked before there is a surface or an engine.
  virtual GlContextAttributes glContextAttributes() const { return {}; }
};

// The native start hook, which the game defines. A host calls it before anything else; the game owns the
// object, until the next call or the end of the process.
Application& startApplication();

}  // namespace quillmere
