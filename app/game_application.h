// The application object: what the game does at launch, and on leaving and regaining the screen.
#pragma once

#include "engine/application.h"

namespace quillmere {

class Node;

class GameApplication : private Application {
 public:
  bool onLaunch() override;
  // Only the frames stop and start. Sound plays on in the background.
  void onBackground() override;
  void onForeground() override;
  GlContextAttributes glContextAttributes() const override;

  // Restarts the music if it has stopped, and shrinks the layer from under the top banner, once.
  static void GetBannerHeight(Node* layer);

  friend Application& startApplication();
};

}  // namespace quillmere
