// The points and little movements that every screen of the game shares.
#pragma once

#include "engine/scene/action.h"

namespace quillmere {

// Every position in the game is in these units; the engine stretches them over the window.
constexpr Size kDesignSize{768, 1024};
constexpr Vec2 kScreenCentre = kDesignSize.centre();

// Where nodes wait while they are not in use.
constexpr Vec2 parkPos{10000, 10000};

// A button's opacity is also its state: it answers while it is kReady.
constexpr Opacity kReady = 255, kUsed = 254;

// A squash and wobble of 0.6 s that ends at scale 1.
Action jelly();
// Swells to one scale and back to the other, 0.5 s each way, for ever.
Action pulse(float there = 1.1f, float back = 1);
// A button's answer to a tap, 0.4 s.
Action pressBounce();
// How many pop-ups open and close: they jump on the spot as they grow or shrink.
Action hopToScale(float seconds, float scale);
// How tools and panels come and go: one second, with a swing at both ends.
Action slideBy(Vec2 offset);
// The same with its whoosh.
Action slideWithSound(Vec2 offset);

}  // namespace quillmere
