// The one way from a screen to the next.
#pragma once

#include "engine/scene/scene_runner.h"

namespace quillmere {

// A scene leaves once. A second `Next` is not even built, because its set-up would start sounds and take
// over the globals of the first.
template <class Next>
void leaveFor(Transition transition = Transition::Cut) {
  if (!sceneRunner().changingScene()) sceneRunner().replaceScene(Next::createScene(), transition);
}

}  // namespace quillmere
