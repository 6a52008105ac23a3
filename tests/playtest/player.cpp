/*
 * Builds the moves that a level's player returns and answers its questions about the scene. Nodes
 * are measured on the screen, cut to what a finger can reach where that matters, and mapped back
 * into the space of the running layer, in which a Move is given. All of this relies on
 * SimulatedGame::current(), so a game must exist first. The table of levels does not, as it fills
 * while the program starts.
 */
#include "tests/playtest/player.h"

#include <algorithm>
#include <map>
#include <random>

#include "tests/playtest/simulated_game.h"

namespace quillmere::playtest {
namespace {

// In design units: less than this is no target for a finger.
constexpr float kSmallestSeen = 4;
// The share of a node that a rub covers, since the corners of a picture are mostly empty.
constexpr float kRubbedShare = 0.6f;

// A static inside the function is built at its first use, so it is ready for a Level in another
// file, whichever file is initialised first.
std::map<int, const Level*>& levels() {
  static std::map<int, const Level*> registered;
  return registered;
}

Rect screenBox(const Node& node) { return node.toScreen().apply(node.contentBox()); }

// With no overlap the width or height comes out negative, which canSee rejects as smaller than
// kSmallestSeen.
Rect partWithinReach(const Node& node) {
  const Rect box = screenBox(node), reach = SimulatedGame::current().reach();
  const float left = std::max(box.x, reach.x), bottom = std::max(box.y, reach.y);
  return {left, bottom, std::min(box.right(), reach.right()) - left,
          std::min(box.top(), reach.top()) - bottom};
}

Rect inLayer(const Rect& onScreen) {
  return SimulatedGame::current().layer().toScreen().inverse().value_or(Transform{}).apply(onScreen);
}

Move moveAt(Move::Kind kind, const Node* node, Vec2 point) { return {kind, node, {point.x, point.y}}; }

// A node that is partly off the screen is pressed in the middle of the part that shows.
Move press(Move::Kind kind, Spot spot, Vec2 offset) {
  const Vec2 point = spot.node ? inLayer(partWithinReach(*spot.node)).centre() : spot.point;
  return moveAt(kind, spot.node, point + offset);
}

}  // namespace

Move wait() { return {}; }
Move letGo() { return {Move::Kind::LetGo}; }
Move tap(Spot spot, Vec2 offset) { return press(Move::Kind::Tap, spot, offset); }
Move grab(Spot spot, Vec2 offset) { return press(Move::Kind::Grab, spot, offset); }

// Aims at the middle of the whole node, even if part of it is off the screen, unlike tap and grab.
Move carryTo(Spot spot, Vec2 offset) {
  return moveAt(Move::Kind::Carry, spot.node, (spot.node ? placeOf(spot.node) : spot.point) + offset);
}

Move rub(const Node* node, Vec2 offset) {
  const Rect whole = areaOf(node);
  // A node of 100 by 50 gives a box of 60 by 30 around the same centre, before the offset.
  const Vec2 size = Vec2{whole.width, whole.height} * kRubbedShare;
  const Vec2 corner = whole.centre() - size * 0.5f + offset;
  return {Move::Kind::Rub, node, {corner.x, corner.y, size.x, size.y}};
}

Move rub(Rect box, Vec2 offset) {
  return {Move::Kind::Rub, nullptr, {box.x + offset.x, box.y + offset.y, box.width, box.height}};
}

bool canSee(const Node* node) {
  if (!node || !node->onStage() || !node->visibleInTree() || node->opacity() == 0) return false;
  const Rect part = partWithinReach(*node);
  return part.width >= kSmallestSeen && part.height >= kSmallestSeen;
}

Rect areaOf(const Node* node) { return inLayer(screenBox(*node)); }

int choice(std::string_view what, int low, int high) {
  std::vector<std::uint32_t> ingredients(what.begin(), what.end());
  ingredients.push_back(SimulatedGame::current().options.seed);
  std::uint32_t mixed = 0;
  std::seed_seq(ingredients.begin(), ingredients.end()).generate(&mixed, &mixed + 1);
  // Needs high >= low. From 1 to 7 the divisor is 7, so the remainder 0 to 6 becomes 1 to 7.
  return low + static_cast<int>((mixed >> 8) % static_cast<std::uint32_t>(high - low + 1));
}

double now() { return SimulatedGame::current().now(); }

Level::Level(int number, std::vector<PlayerMaker> players, std::function<void(const TraceView&)> expect)
    : players(std::move(players)), expect(std::move(expect)) {
  // Keeps a bare pointer, so a Level must live as long as the program looks it up. A second one
  // with the same number replaces the first.
  levels()[number] = this;
}

const Level* Level::find(int number) {
  const auto found = levels().find(number);
  return found == levels().end() ? nullptr : found->second;
}

}  // namespace quillmere::playtest
