// The things that stand on the kitchen table, and how they come and go.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::cake {

class CakeMakingView;

// A prop waits this far to the side of its place, and a panel this far below.
constexpr Vec2 kOffRight{1000, 0}, kOffLeft{-1000, 0}, kBelow{0, -500};

struct Prop {
  Sprite* sprite = nullptr;
  Sprite* shadow = nullptr;  // A child, hidden while the prop is off the table.
};

Prop addProp(Node& parent, const std::string& picture, const std::string& shadow, Vec2 position,
             const NodeSetup& setup = {});

// One second from where a node waits, `waitsAt` away from its place, and back there.
Action slideFrom(Vec2 waitsAt);
Action comeFrom(Vec2 waitsAt);  // With the whoosh.
Action leaveTo(Vec2 waitsAt);
// How a dropped thing gets to where it is needed, in half a second.
inline Action hopTo(Vec2 point) { return jumpTo(0.5f, point, 100); }

}  // namespace quillmere::cake
