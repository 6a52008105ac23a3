/*
 * Carries out moves with a single simulated finger, one frame at a time. perform() is meant to be
 * called once a frame, because press() and glide() measure time by frameSeconds(). heldFor tells a
 * tap or grab still in progress from a finger that has gone on to carry or rub.
 */
#include "tests/playtest/hand.h"

#include <algorithm>
#include <cmath>

namespace quillmere::playtest {
namespace {

constexpr float kGlideSpeed = 900;  // Design units a second.
constexpr double kTapLength = 0.05;
// A grab that the scene has not answered by then is let go and tried again.
constexpr double kGrabPatience = 0.3;
constexpr float kRubLineSpacing = 20;
constexpr Vec2 kWiggle[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};

}  // namespace

Vec2 towards(Vec2 from, Vec2 to, float distance) {
  const float whole = (to - from).length();
  // The first case also keeps two equal points from causing a division by zero.
  return whole <= distance ? to : from + (to - from) * (distance / whole);
}

bool isRefused(const Move& move) {
  return (move.kind == Move::Kind::Tap || move.kind == Move::Kind::Grab) && move.node && !canSee(move.node);
}

std::optional<Vec2> Hand::perform(const Move& move) {
  const std::optional<Vec2> finger = game.fingerAt(kPlayersFinger);
  if (!finger) heldFor.reset();
  // A tap once begun is finished, whatever move is asked for meanwhile.
  if (heldFor && heldFor->kind == Move::Kind::Tap) {
    if (game.now() - pressedAt >= kTapLength) game.lift(kPlayersFinger);
    return std::nullopt;
  }

  const Rect area = game.layer().toScreen().apply(move.area);
  switch (move.kind) {
    case Move::Kind::Wait: break;
    case Move::Kind::LetGo: game.lift(kPlayersFinger); break;
    case Move::Kind::Tap:
    case Move::Kind::Grab:
      if (!finger) return press(move, area.centre());
      // A finger left over from carrying or rubbing is lifted at once, so that a later frame can
      // press anew.
      if (!heldFor || game.now() - pressedAt >= kGrabPatience) game.lift(kPlayersFinger);
      break;
    case Move::Kind::Carry:
    case Move::Kind::Rub:
      if (!finger) return press(move, area.centre());
      heldFor.reset();
      glide(move.kind == Move::Kind::Rub ? nextTurnOfRub(area) : area.centre());
      break;
  }
  return std::nullopt;
}

std::optional<Vec2> Hand::press(const Move& move, Vec2 point) {
  if (isRefused(move)) return std::nullopt;
  wanted += game.frameSeconds();
  if (wanted < reactionTime) return std::nullopt;
  wanted = 0;
  pressedAt = game.now();
  heldFor = move;
  game.touch(TouchPhase::Down, kPlayersFinger, point);
  return game.fingerAt(kPlayersFinger);
}

// From side to side, working up the box and down again.
Vec2 Hand::nextTurnOfRub(const Rect& box) {
  // A box 100 high has 5 lines: turn 0 aims at its full height, turn 5 at height 0 and turn 10 at
  // the full height again.
  const int lines = std::max(2, static_cast<int>(box.height / kRubLineSpacing));
  const float height = static_cast<float>(std::abs(turns % (2 * lines) - lines)) / static_cast<float>(lines);
  const Vec2 turn = game.withinReach({turns % 2 ? box.x : box.right(), box.y + box.height * height});
  // The distance allowed is more than the wiggle's 2 units, so a wiggling finger still counts as
  // arrived.
  if ((turn - *game.fingerAt(kPlayersFinger)).length() < 4) ++turns;
  return turn;
}

void Hand::glide(Vec2 point) {
  // The aim shifts every frame, so that a finger which has arrived keeps moving.
  const Vec2 aim = game.withinReach(point) + kWiggle[wiggles++ % std::size(kWiggle)];
  const auto stride = static_cast<float>(kGlideSpeed * game.frameSeconds());
  game.touch(TouchPhase::Move, kPlayersFinger, towards(*game.fingerAt(kPlayersFinger), aim, stride));
}

}  // namespace quillmere::playtest
