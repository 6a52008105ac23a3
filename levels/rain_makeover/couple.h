// Vuvo and Zuvu as they stand in the rain, in the story and in the play scene, and what Vuvo can wear.
#pragma once

#include "engine/engine.h"
#include "toolkit/numbered.h"

namespace quillmere::rain_makeover {

constexpr Vec2 kBoyPlace{369, 85};
constexpr float kCoupleScale = 0.9f;
// What she can choose from: ten of everything but shoes.
constexpr Numbers kChoices{1, 10}, kShoeStyles{1, 7};

SkeletonNode* addBoy(Node& scene, const char* animation);
// Soaked and sad, with nothing of the makeover on her yet.
SkeletonNode* addGirl(Node& scene);
void addRain(Node& scene);

// Shows one of ten numbered slots and hides the other nine. Number 0 hides them all.
void wearOnly(SkeletonNode& girl, NumberedName slots, int number);
// The same with the five slots of each raincoat.
void wearRaincoat(SkeletonNode& girl, int number);
void changeAlpha(SkeletonNode& girl, std::string_view slot, double by);

}  // namespace quillmere::rain_makeover
