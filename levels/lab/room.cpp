/*
 * Creates the sprites and skeletons that more than one scene of the lab needs. Each helper adds
 * its nodes to the given parent and returns plain pointers, so callers can show, move or fade them
 * later.
 */
#include "levels/lab/room.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 firePos[] = {
    {121.922f, 501.873f}, {213.465f, 505.03f}, {297.432f, 483.565f}, {363.09f, 498}, {446.426f, 501.874f}};

}  // namespace

Sprites addNumbered(Node& parent, NumberedName picture, std::span<const Vec2> places,
                    const NodeSetup& setup) {
  Sprites sprites;
  int number = 0;
  // The first place gets picture 1, and the results keep the order of the places, so index 0 holds
  // picture 1.
  for (Vec2 place : places) sprites.push_back(parent.addSprite(picture(++number), place, setup));
  return sprites;
}

Sprites addFires(Node& scene, const NodeSetup& setup) {
  constexpr NumberedName kFlame = "LV_fire_0%d.png";
  Sprites fires;
  for (Vec2 place : firePos) {
    fires.push_back(scene.addSprite(kFlame(1), place, setup));
    fires.back()->run(forever(animate({kFlame(1), kFlame(2), kFlame(3)}, 0.15f)));
  }
  return fires;
}

SkeletonNode* addGirl(Node& scene, Vec2 position) {
  return scene.addSkeleton("lab_clening_girl.json", "lab_clening_girl.atlas", position);
}

SkeletonNode* addBoy(Node& scene, Vec2 position, float scale) {
  SkeletonNode* boy = scene.addSkeleton("lab_clening_Boy.json", "lab_clening_Boy.atlas", position);
  // The negative x scale mirrors him; the size stays `scale` both ways.
  boy->setScale({-scale, scale});
  return boy;
}

}  // namespace quillmere::lab
