// The actions that change a value over time.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nodes/progress_bar.h"
#include "engine/scene/action_step.h"

namespace quillmere {
namespace {

// Dips below 0 before it rises to 1: with an overshoot of 1.7, t = 0.5 gives 0.25 * (1.35 - 1.7),
// about -0.09.
float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// A cosine under an exponential envelope. It is 1 at t = 1, but at t = 0 the envelope is still
// 2^-10, so the curve does not quite start at 0; `eased` returns both ends itself for that reason.
float elasticIn(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

// Each "out" is its "in" turned about the centre, and an "in-out" is the two at half size.
float eased(Ease ease, float t) {
  constexpr float kBack = 1.70158f, kBackBothWays = kBack * 1.525f;
  if (t <= 0 || t >= 1) return t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::BackIn: return backIn(t, kBack);
    case Ease::BackOut: return 1 - backIn(1 - t, kBack);
    case Ease::BackInOut:
      return t < 0.5f ? backIn(2 * t, kBackBothWays) / 2 : 1 - backIn(2 - 2 * t, kBackBothWays) / 2;
    case Ease::ElasticIn: return elasticIn(t);
    case Ease::ElasticInOut: return t < 0.5f ? elasticIn(2 * t) / 2 : 1 - elasticIn(2 - 2 * t) / 2;
  }
  return t;
}

// A change reads its start in `begin` and shows a share of the way in `apply`.
template <class Change>
class Tween : public CopyableStep<Tween<Change>> {
 public:
  Tween(float seconds, Ease ease, Change change) : length(toTicks(seconds)), ease(ease), change(change) {}

  // Uses up to head.left ticks and leaves the rest to the caller. With a length of 60, 50 elapsed
  // and 16 left, it uses 10, leaves 6 and returns true. After the end it is back in its first
  // state, so advancing it again reads a new start from the node.
  bool advance(Playhead& head) override {
    if (!begun) change.begin(head.node);
    const Ticks used = std::min(head.left, length - elapsed);
    head.left -= used;
    elapsed += used;
    // With a length of 0 this is false at once, so the change goes straight to its end and the
    // division below is not reached.
    begun = elapsed < length;
    if (begun) {
      change.apply(head.node, eased(ease, static_cast<float>(elapsed) / static_cast<float>(length)));
      return false;
    }
    // The literal 1 matters: `Span::at` compares with it to return the goal itself.
    change.apply(head.node, 1);
    elapsed = 0;
    return true;
  }

 private:
  Ticks length, elapsed = 0;
  bool begun = false;
  Ease ease;
  Change change;
};

template <class Change>
Action tween(float seconds, Ease ease, Change change) {
  return makeAction<Tween<Change>>(seconds, ease, change);
}

enum class Aim { To, By };

template <class Value>
struct Span {
  Value from{}, to{};

  // Adding the difference back could miss `to` by a rounding error. Shares below 0 or above 1 lead
  // beyond the span, which the back and elastic eases need.
  Value at(float share) const { return share == 1 ? to : from + (to - from) * share; }
};

// A span that takes along whatever else changes the value meanwhile, so that such changes add up.
template <class Value>
struct AddingSpan {
  Span<Value> span{};
  Value lastSet{}, drift{};

  // `from` must be the value's present state, since the first `next` measures foreign changes
  // against it.
  void begin(Value from, Value to) { *this = {{from, to}, from, {}}; }
  // If this span last set 10 and now finds 13, something else added 3, which goes into the drift;
  // a span value of 20 then becomes 23. `extra` is part of lastSet but not of the drift, so a
  // jump's height does not pile up from frame to frame.
  Value next(Value present, float share, Value extra = {}) {
    drift += present - lastSet;
    return lastSet = span.at(share) + extra + drift;
  }
};

// Changes nothing; the delay comes from the tween's own count of ticks.
struct Wait {
  void begin(Node&) {}
  void apply(Node&, float) {}
};

struct Travel {
  Aim aim;
  Vec2 goal;
  float height = 0;
  int jumps = 0;
  AddingSpan<Vec2> path{};

  // The position is read when the tween begins, not when it is made, so an offset counts from
  // wherever the node is by then.
  void begin(Node& node) { path.begin(node.position(), aim == Aim::To ? goal : node.position() + goal); }
  void apply(Node& node, float share) {
    // Each jump is a parabola that is 0 at both ends and reaches `height` in the middle, where 4 *
    // 0.5 * 0.5 = 1. With 2 jumps, a share of 0.25 is the top of the first. At a share of 1 the
    // remainder is 0, so the node lands on its goal.
    const float inJump = jumps == 0 ? 0 : std::fmod(share * static_cast<float>(jumps), 1.f);
    node.setPosition(path.next(node.position(), share, {0, height * 4 * inJump * (1 - inJump)}));
  }
};

struct TurnBy {
  float angle;
  AddingSpan<float> turn{};

  void begin(Node& node) { turn.begin(node.rotation(), node.rotation() + angle); }
  void apply(Node& node, float share) { node.setRotation(turn.next(node.rotation(), share)); }
};

// Has a plain span, unlike TurnBy, so it overwrites whatever else turns the node meanwhile.
struct TurnTo {
  float angle;
  Span<float> turn{};

  void begin(Node& node) {
    turn = {std::fmod(node.rotation(), 360.f), angle};
    const float difference = turn.to - turn.from;
    // Shifting the start by a full turn looks the same but shortens the way: from 350 to 10 the
    // difference is -340, so the start becomes -10 and the node turns by 20.
    if (std::abs(difference) > 180) turn.from += std::copysign(360.f, difference);
  }
  void apply(Node& node, float share) { node.setRotation(turn.at(share)); }
};

struct Tilt {
  Vec2 angles;
  Span<Vec2> span{};

  void begin(Node& node) { span = {node.tilt(), angles}; }
  void apply(Node& node, float share) { node.setTilt(span.at(share)); }
};

struct Scale {
  Aim aim;
  Vec2 goal;
  Span<Vec2> span{};

  void begin(Node& node) {
    const Vec2 from = node.scale();
    // A relative goal is a factor for each axis: 2 on a scale of 1.5 leads to 3.
    span = {from, aim == Aim::To ? goal : Vec2{from.x * goal.x, from.y * goal.y}};
  }
  void apply(Node& node, float share) { node.setScale(span.at(share)); }
};

// From 0 to 255, a share of 0.999 gives 254.7, which is set as 254; the final share of 1 gives
// 255.
struct Fade {
  Opacity goal;
  Span<float> span{};

  void begin(Node& node) { span = {static_cast<float>(node.opacity()), static_cast<float>(goal)}; }
  // Rounded down: scenes take an opacity of 255 for "has arrived".
  void apply(Node& node, float share) { node.setOpacity(static_cast<Opacity>(span.at(share))); }
};

struct Progress {
  float goal;
  Span<float> span{};

  // Throws std::bad_cast if the node is no ProgressBar. Since `begin` runs before the first
  // `apply`, the unchecked cast there can rely on this one.
  void begin(Node& node) { span = {dynamic_cast<ProgressBar&>(node).percentage(), goal}; }
  void apply(Node& node, float share) { static_cast<ProgressBar&>(node).setPercentage(span.at(share)); }
};

}  // namespace

Action delay(float seconds) { return tween(seconds, Ease::Linear, Wait{}); }

// A move is a jump without height: 0 jumps keep the arc at 0, and the path is straight.
Action moveTo(float seconds, Vec2 position, Ease ease) { return jumpTo(seconds, position, 0, 0, ease); }
Action moveBy(float seconds, Vec2 offset, Ease ease) { return jumpBy(seconds, offset, 0, 0, ease); }

Action jumpTo(float seconds, Vec2 position, float height, int jumps, Ease ease) {
  return tween(seconds, ease, Travel{Aim::To, position, height, jumps});
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps, Ease ease) {
  return tween(seconds, ease, Travel{Aim::By, offset, height, jumps});
}

Action rotateTo(float seconds, float angle, Ease ease) { return tween(seconds, ease, TurnTo{angle}); }
Action rotateBy(float seconds, float angle, Ease ease) { return tween(seconds, ease, TurnBy{angle}); }
Action tiltTo(float seconds, Vec2 angles, Ease ease) { return tween(seconds, ease, Tilt{angles}); }

Action scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, ease); }
Action scaleTo(float seconds, Vec2 scale, Ease ease) { return tween(seconds, ease, Scale{Aim::To, scale}); }
Action scaleBy(float seconds, float factor, Ease ease) { return scaleBy(seconds, {factor, factor}, ease); }
Action scaleBy(float seconds, Vec2 factor, Ease ease) { return tween(seconds, ease, Scale{Aim::By, factor}); }

Action fadeTo(float seconds, Opacity opacity) { return tween(seconds, Ease::Linear, Fade{opacity}); }

Action progressTo(float seconds, float percentage) {
  return tween(seconds, Ease::Linear, Progress{percentage});
}

}  // namespace quillmere
