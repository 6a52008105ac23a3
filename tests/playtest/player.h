// All that a level's player needs: the moves, what it may find out, and how it makes itself known.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/playtest/trace.h"

namespace quillmere::playtest {

// The middle of a node, wherever it sits in the tree, or a point in the space of the scene's layer.
struct Spot {
  Spot(const Node* node) : node(node) {}
  Spot(Vec2 point) : point(point) {}
  Spot(float x, float y) : point{x, y} {}

  const Node* node = nullptr;
  Vec2 point;
};

struct Move {
  enum class Kind { Wait, LetGo, Tap, Grab, Carry, Rub };

  Kind kind = Kind::Wait;
  const Node* node = nullptr;  // What a press is meant for, if it is a node.
  Rect area;                   // In the space of the scene's layer; a point has no size.
};

// The finger stays as it is, down or up.
Move wait();
Move letGo();
// These two lift the finger first if it is down, and do nothing while their node cannot be seen. They are
// tried again for as long as the player asks for them.
Move tap(Spot spot, Vec2 offset = {});
Move grab(Spot spot, Vec2 offset = {});
// Glides there and wiggles, so that moves keep coming. A finger that is up comes down at the spot.
Move carryTo(Spot spot, Vec2 offset = {});
// Zigzags over the middle of a node, or over the whole of a box.
Move rub(const Node* node, Vec2 offset = {});
Move rub(Rect box, Vec2 offset = {});

// False for a node that is null, hidden, transparent, of no size or off the screen.
bool canSee(const Node* node);
// In the space of the scene's layer.
Rect areaOf(const Node* node);
inline Vec2 placeOf(const Node* node) { return areaOf(node).centre(); }
// A number from `low` to `high` that depends only on the seed and on `what`, so it holds for the whole run.
int choice(std::string_view what, int low, int high);
// Game seconds since the start of the run.
double now();

// Is asked for a move in every frame of one scene.
using Player = std::function<Move()>;
// Gives a new player for the layer, or none if the layer is of another class.
using PlayerMaker = std::function<Player(const Layer&)>;

template <class Class>
PlayerMaker player(Move (*play)(const Class&)) {
  return [play](const Layer& layer) -> Player {
    const auto* scene = dynamic_cast<const Class*>(&layer);
    if (!scene) return nullptr;
    return [play, scene] { return play(*scene); };
  };
}

// For a player with a memory, which starts afresh with each scene.
template <class Class, class Memory>
PlayerMaker player(Move (*play)(const Class&, Memory&)) {
  return [play](const Layer& layer) -> Player {
    const auto* scene = dynamic_cast<const Class*>(&layer);
    if (!scene) return nullptr;
    return [play, scene, memory = Memory{}]() mutable { return play(*scene, memory); };
  };
}

// Each file in levels/ defines one, and that is all it takes:
//   const Level kLevel{1, {player(play)}, expect};
struct Level {
  Level(int number, std::vector<PlayerMaker> players, std::function<void(const TraceView&)> expect = {});
  static const Level* find(int number);

  std::vector<PlayerMaker> players;
  // Looks over the level's part of the trace after a careful run.
  std::function<void(const TraceView&)> expect;
};

}  // namespace quillmere::playtest
