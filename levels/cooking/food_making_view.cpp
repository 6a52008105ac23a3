/*
 * Sets up the soup kitchen and links its stages. `init` builds the props, lets the cook walk in
 * and then brings the step panel; the three overrides start the later stages, handing over to the
 * vegetables, the stove and the thermos.
 */
#include "levels/cooking/food_making_view.h"

#include "levels/cooking/cook.h"

namespace quillmere::cooking {
namespace {

constexpr Produce::Look capsicum{"FMV_capsicum_normal.png", "FMV_capsicum_dirt_normal.png", {150, 391}};
constexpr Produce::Look capsicumInWater{
    "FMV_capsicum_in_water.png", "FMV_capsicum_dirt_in_water.png", {460, 480}};
constexpr Produce::Look cucumber{"FMV_cucumber_normal.png", "FMV_cucumber_dirt_normal.png", {191, 380}};
constexpr Produce::Look cucumberInWater{
    "FMV_cucumber_in_water.png", "FMV_cucumber_dirt_in_water.png", {460, 480}};

}  // namespace

void Food_Making_View::init() {
  beginKitchen(coin_panal_Food_Making_View);
  logSetUp({1, 2, 3, 4});
  stove.addProgressPanel();
  logSetUp({41});
  girl = addCook(*this, {905, 20});
  logSetUp({42, 43, 44, 45, 46, 47, 48, 49, 43, 5});
  stepPanel.build("FMV_veg_panel_%d.png", "FMV_veg_gray_panel_%d.png");
  sink.build({capsicum, capsicumInWater}, {cucumber, cucumberInWater});
  logSetUp({6});
  vegetables.build();
  stove.build();
  thermos.build();
  logSetUp({15});

  walkBy(girl, -kShortSlide);
  // Just after the cook's 2 second walk from x 905 to 405 has ended.
  run(delay(2.1f), [this] { stepPanel.slideIn(); });
}

void Food_Making_View::startChopping() {
  girl->setSkew(kTurnedRound);
  walkBy(girl, kShortSlide);
  // The board waits for the full length of her walk, so that she is back at x 905 before it slides
  // in.
  board.slideIn(kWalkSeconds, [this] { vegetables.start(); });
}

void Food_Making_View::startCooking() {
  stepPanel.makeWayFor([this] { stove.start(); });
}

void Food_Making_View::startServing() {
  run(delay(0.5f), [this] { thermos.start(); });
}

}  // namespace quillmere::cooking
