// The hand and the arrow that show a child what to do next. A new hint runs alongside an older one until
// the node is stopped.
#pragma once

#include "engine/nodes/sprite.h"

namespace quillmere {

struct HandStyle {
  int z = 100;
  Vec2 anchor = {0.5f, 0.9f};  // The fingertip.
  float scale = 1;
  float rotation = 0;
};

// The hand glides, or with nowhere to go it taps.
struct Hint {
  Vec2 from;
  std::optional<Vec2> to = {};
};

class HintHand : public Sprite {
 public:
  static HintHand* addTo(Node& scene, const HandStyle& style = {});
  explicit HintHand(const HandStyle& style);

  // Glides from one point to the other and fades.
  void OneWayHandMove(Vec2 from, Vec2 to, float wait = 0, int times = kEndless);
  // Goes there and back.
  void TwoWayMove(Vec2 a, Vec2 b, float wait = 0, int times = kEndless);
  // Pulses on one point, and stays there afterwards.
  void HandTapEffect(Vec2 point, float wait = 0, int times = kEndless);
  void OneWayHand(const Hint& hint);
  void Hand_Stop();
  // The child has acted: the hint ends with a click.
  void Tap_Sound();

 private:
  void startAt(Vec2 point);

  HandStyle style;
};

class HintArrow : public Sprite {
 public:
  static HintArrow* addTo(Node& scene, const NodeSetup& setup = {});
  HintArrow();

  // Hops on one point, then parks.
  void ArrowIndication(Vec2 point, float wait = 0, float scale = 1, int times = kEndless);
  void park();
};

}  // namespace quillmere
