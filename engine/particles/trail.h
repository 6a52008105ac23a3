// Where an emitter has lately been on the screen, so that its particles can stay where they were born.
#pragma once

#include <deque>

#include "engine/core/geometry.h"

namespace quillmere {

class Trail {
 public:
  // The emitter stands at `place` from the time `since` on.
  void record(double since, Vec2 place);
  void forgetBefore(double time);
  void clear() { stops.clear(); }
  bool empty() const { return stops.empty(); }

  // The oldest place also stands for all that came before it. The trail must not be empty.
  Vec2 placeAt(double time) const;

 private:
  struct Stop {
    double since;
    Vec2 place;
  };

  std::deque<Stop> stops;
};

}  // namespace quillmere
