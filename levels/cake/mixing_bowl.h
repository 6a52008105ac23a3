// The mixing bowl, and what each ingredient leaves in it.
#pragma once

#include "levels/cake/prop.h"

namespace quillmere::cake {

constexpr Vec2 kBowlHome{200, 400};

struct MixingBowl {
  void build(Node& scene);
  // The ingredients can no longer be told apart: only the batter shows.
  void blend();

  Prop prop;  // Its back. All the rest are children of that.
  Sprite* bowlPowder = nullptr;
  Numbered<Sprite*, 3> bowlButters, bowlYolks;
  Sprite* bowlMilk = nullptr;  // It becomes the batter.
  Sprite* bowlVanilla = nullptr;
};

}  // namespace quillmere::cake
