/*
 * Lifts a thing cleanly out of its running actions and later returns it, lowering its z only after
 * it has landed and wobbled.
 */
#include "levels/lab/movable.h"

namespace quillmere::lab {

void Movable::catchHold(int z) const {
  sprite->stopActions();
  sprite->setScale(1);
  sprite->setZ(z);
}

void Movable::sendHome(const Action& flight, const Action& then) const {
  const Action settle = [node = sprite] { node->setZ(kRestingZ); };
  sprite->run(sound("ToolsBack.mp3"), flight, sound("Dust_Put.mp3"), jelly(), settle, then);
}

}  // namespace quillmere::lab
