// The pizza: two sauces are dragged onto it and seven toppings land on it at a tap, strictly in order.
#pragma once

#include "levels/lunch/thumb_strip.h"
#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Pizza : public Activity<LunchView> {
 public:
  using Activity::Activity;

  static constexpr int kItemCount = 9;

  void build();
  void open();
  void tap();
  void Tool5_Action();  // A sauce is dragged.
  void releaseSauce();

  ThumbStrip* pizzaThumbs = nullptr;
  int dueItem = 1;  // The only thumbnail that answers.
  Sprite* pizzaDoneButton = nullptr;
  Sprite* servedPizza = nullptr;

 private:
  void bringInThumbs();
  void lightDueThumb();
  Action sauceHint(int item);
  void pickSauce();
  void addTopping();
  void finish();

  Sprite* pizzaPlate = nullptr;
  Layer* pizzaPopup = nullptr;
  Numbered<Sprite*, kItemCount> pizzaLayers;
  Sprite* sauceBottle = nullptr;
};

}  // namespace quillmere::lunch
