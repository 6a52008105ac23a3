// The side table and what is on it, and how each food is eaten.
#pragma once

#include "levels/cooking/cooking_scene.h"

namespace quillmere::cooking {

class Eating_View;

enum class Food { Soup = 1, Apple, Banana, Juice };

class Meal : public Activity<Eating_View> {
 public:
  using Activity::Activity;

  static constexpr int kFoods = 4, kSpoonfuls = 3;

  void build();
  void slideIn();
  void slideOut();
  void offer(Food wish);

  Sprite* soupSpoon = nullptr;
  Sprite* spoonInHand = nullptr;
  Sprite* apple = nullptr;
  Sprite* banana = nullptr;
  Sprite* glass = nullptr;
  ProgressBar* juice = nullptr;

 private:
  // Off screen, a slide away from `place`.
  Sprite* addWaiting(const char* picture, Vec2 place);
  void addGlass();
  void slide(const char* sound, Vec2 offset);
  void offerToMouth(Vec2 hint, Vec2 sensorOffset, Carry carry);
  void offerSoup();
  void offerFruit(Sprite* fruit, Sprite* inHand, Vec2 hint);
  void offerJuice();
  Action swallow(Vec2 place, const char* sound, Action meanwhile);
  void feedSpoonful();
  void drink();

  Nodes table;  // With all that is on it.
  Sprite* spoonSoup = nullptr;
  Sprite* appleInHand = nullptr;
  Sprite* bananaInHand = nullptr;
  Sprite* glassShadow = nullptr;
  int spoonfuls = 0;
};

}  // namespace quillmere::cooking
