/*
 * Creates props with their shadows and supplies the one-second slides that bring them in and take
 * them away.
 */
#include "levels/cake/prop.h"

namespace quillmere::cake {

Prop addProp(Node& parent, const std::string& picture, const std::string& shadow, Vec2 position,
             const NodeSetup& setup) {
  Sprite* sprite = parent.addSprite(picture, position, setup);
  return {sprite, sprite->addSprite(shadow, sprite->size().centre(), {.z = -1})};
}

// The sign is turned round: a node waiting at +1000 moves by -1000, so it must really start that
// far from its place.
Action slideFrom(Vec2 waitsAt) { return moveBy(1, -waitsAt, Ease::BackOut); }

Action comeFrom(Vec2 waitsAt) { return sequence(sound("ToolCome.mp3"), slideFrom(waitsAt)); }

Action leaveTo(Vec2 waitsAt) { return sequence(sound("ToolCome.mp3"), moveBy(1, waitsAt, Ease::BackIn)); }

}  // namespace quillmere::cake
