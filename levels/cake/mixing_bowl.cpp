/*
 * Builds the bowl with all its possible contents in place from the start but unseen, so that other
 * code need only reveal them. They are children of the bowl's back and travel with it.
 */
#include "levels/cake/mixing_bowl.h"

namespace quillmere::cake {
namespace {

constexpr Numbered<Vec2, 3> kButterPlaces{{{189, 121}, {288, 128}, {237, 144}}};
constexpr Numbered<Vec2, 3> kYolkPlaces{{{208, 133}, {289, 128}, {252, 157}}};

}  // namespace

void MixingBowl::build(Node& scene) {
  prop = addProp(scene, "QMCM_bowl_back.png", "QMCM_bowl_shadow.png", kBowlHome + kOffLeft);
  Sprite* back = prop.sprite;
  // Each starting state fits the way it is revealed: the powder fades in from opacity 0, milk and
  // vanilla grow from scale 0, and butters and yolks are simply shown.
  bowlPowder = back->addSprite("QMCM_baking_powder_bowl.png", {256, 136}, {.opacity = 0});
  for (int i : bowlButters.numbers())
    bowlButters[i] = back->addSprite("QMCM_butter.png", kButterPlaces[i], {.visible = false});
  for (int i : bowlYolks.numbers())
    bowlYolks[i] = back->addSprite("QMCM_egg_use.png", kYolkPlaces[i], {.visible = false});
  bowlMilk = back->addSprite("QMCM_milk_bowl.png", {250, 145}, {.scale = 0});
  bowlVanilla = back->addSprite("QMCM_vanila_Asseance.png", {248, 155}, {.scale = 0});
  back->addSprite("QMCM_bowl_up.png", back->size().centre());
}

// The milk sprite is left alone, since it goes on as the batter.
void MixingBowl::blend() {
  bowlPowder->setVisible(false);
  bowlVanilla->setVisible(false);
  for (Sprite* butter : bowlButters) butter->setVisible(false);
  for (Sprite* yolk : bowlYolks) yolk->setVisible(false);
}

}  // namespace quillmere::cake
