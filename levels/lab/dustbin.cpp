/*
 * Slides the two halves of the bin in and out together, and supplies the wobble, the sparkle and
 * the falling motion for what is thrown in.
 */
#include "levels/lab/dustbin.h"

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr float kBinY = 173;
constexpr int kFrontZ = 4;

}  // namespace

void Dustbin::build() {
  dustbinBack = scene.addSprite("LC_Dustbin_back.png", {kOutX, kBinY}, {.z = kInsideZ});
  dustbinFront = scene.addSprite("LC_Dustbin_top.png", {kOutX, kBinY}, {.z = kFrontZ});
}

void Dustbin::slideTo(float x) {
  playSound(kSlideSound);
  for (Sprite* half : {dustbinBack, dustbinFront}) half->run(moveTo(kSlideTime, {x, kBinY}));
}

void Dustbin::wobble() {
  for (Sprite* half : {dustbinBack, dustbinFront}) half->run(jelly());
}

void Dustbin::praise() { scene.Tool_Particle({610, 257}); }

Action Dustbin::tumble(float depth) {
  // All four parts run at once, so in half a second the thing makes two full turns while it falls
  // and shrinks to half size.
  return spawn(sound("QUV_Dustbin_Catch.mp3"), moveBy(0.5f, {0, -depth}), rotateTo(0.5f, 720),
               scaleTo(0.5f, 0.5f));
}

}  // namespace quillmere::lab
