/*
 * Sets up the smoothie kitchen and links its stages as the soup does, but with no cook to walk in
 * or out. The fruits, the blender and the glass are built at the start and wait until their
 * override starts them.
 */
#include "levels/cooking/fruit_making_view.h"

namespace quillmere::cooking {
namespace {

constexpr Produce::Look pear{"FMV_pear_normal.png", "FMV_dirt_pear.png", {170, 405}};
constexpr Produce::Look pearInWater{"FMV_water_pear.png", "FMV_water_pear_dirt.png", {465, 491}};
constexpr Produce::Look banana{"FMV_banana_normal.png", "FMV_banana_normal_dirt.png", {186, 395}};
constexpr Produce::Look bananaInWater{"FMV_banana_in_water.png", "FMV_banana_dirt_in_water.png", {460, 513}};

}  // namespace

void Fruit_Making_View::init() {
  beginKitchen(coin_panal_Fruit_Making_View);
  stepPanel.build("FMV_fruit_panel_%d.png", "FMV_fruit_grey_panel_%d.png");
  sink.build({pear, pearInWater}, {.dry = banana, .wet = bananaInWater, .rubbedByPalm = true});
  fruits.build();
  blender.build();
  glass.build();

  run(delay(0.5f), [this] { stepPanel.slideIn(); });
}

void Fruit_Making_View::startChopping() {
  // With nobody to walk off, the board needs to wait only 1.1 seconds here.
  board.slideIn(kSlideSeconds, [this] { fruits.start(); });
}

void Fruit_Making_View::startCooking() {
  stepPanel.makeWayFor([this] { blender.start(); });
}

void Fruit_Making_View::startServing() {
  stepPanel.makeWayFor([this] { glass.start(); });
}

}  // namespace quillmere::cooking
