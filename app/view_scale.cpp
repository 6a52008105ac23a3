/*
 * Runs the banner and music check once directly, then repeats it as an endless action of the
 * layer.
 */
#include "app/view_scale.h"

#include "app/game_application.h"
#include "engine/scene/node.h"

namespace quillmere {

void viewScale(Node* layer) {
  const auto keep = [layer] { GameApplication::GetBannerHeight(layer); };
  // Needed because the repeated action begins with its delay.
  keep();
  layer->run(forever(delay(1), keep));
}

}  // namespace quillmere
