#include "levels/cooking/food_making_view.h"

#include "levels/cooking/cook.h"

namespace quillmere::cooking {
namespace {

constexpr Numbered<Produce, 2> kToWash{{
    {.dry = {"FMV_capsicum_normal.png", "FMV_capsicum_dirt_normal.png", {150, 391}},
     .wet = {"FMV_capsicum_in_water.png", "FMV_capsicum_dirt_in_water.png", {460, 480}}},
    {.dry = {"FMV_cucumber_normal.png", "FMV_cucumber_dirt_normal.png", {191, 380}},
     .wet = {"FMV_cucumber_in_water.png", "FMV_cucumber_dirt_in_water.png", {460, 480}}},
}};

}  // namespace

void Food_Making_View::init() {
  beginKitchen(coin_panal_Food_Making_View);
  girl = addCook(*this, {905, 20});
  stepPanel.build("FMV_veg_panel_%d.png", "FMV_veg_gray_panel_%d.png");
  sink.build(kToWash);
  vegetables.build();
  stove.build();
  thermos.build();

  walkBy(girl, -kShortSlide);
  run(delay(2.1f), [this] { stepPanel.slideIn(); });
}

void Food_Making_View::startChopping() {
  girl->setSkew(kTurnedRound);
  walkBy(girl, kShortSlide);
  board.slideIn(kWalkSeconds, [this] { vegetables.start(); });
}

void Food_Making_View::startCooking() {
  stepPanel.makeWayFor([this] { stove.start(); });
}

void Food_Making_View::startServing() {
  run(delay(0.5f), [this] { thermos.start(); });
}

}  // namespace quillmere::cooking
