#include "engine/particles/trail.h"

#include <algorithm>

namespace quillmere {
namespace {

// Farther than a finger can go in a frame. An emitter that is parked, or fetched, takes its particles along.
constexpr float kLeap = 1500;

}  // namespace

void Trail::record(double since, Vec2 place) {
  if (!stops.empty()) {
    if (place == stops.back().place) return;
    if ((place - stops.back().place).length() > kLeap) clear();
  }
  stops.push_back({since, place});
}

void Trail::forgetBefore(double time) {
  while (stops.size() > 1 && stops[1].since <= time) stops.pop_front();
}

Vec2 Trail::placeAt(double time) const {
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::since);
  return next == stops.begin() ? next->place : std::prev(next)->place;
}

}  // namespace quillmere
