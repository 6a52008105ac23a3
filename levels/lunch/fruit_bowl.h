// The fruit bowl: the knife is brought to four fruits in turn, and cuts each of them by itself.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class FruitBowl : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void pickKnife();
  void Tool4_Action();  // The knife is dragged.
  void releaseKnife();

  // The one that the knife must touch next.
  const Sprite* dueFruit() const;

  Sprite* knife = nullptr;
  Numbered<Sprite*, 4> bowlPortions;

 private:
  struct RoundFruit {
    Sprite* whole = nullptr;
    Sprite* left = nullptr;
    Sprite* right = nullptr;
  };

  Sprite* addWaiting(const std::string& picture, Vec2 place);
  RoundFruit addRoundFruit(const char* whole, const char* left, const char* right);
  void buildBowl();
  void bringIn(const std::vector<Node*>& things);
  Action knifeHint();
  void sliceBanana();
  void halve(const RoundFruit& fruit);
  void cut(Action strokes, std::vector<Node*> leaving);
  void bringInNext();

  Sprite* cuttingBoard = nullptr;
  Numbered<Sprite*, 6> bananaStages;
  Numbered<Sprite*, 5> bananaSlices;
  Numbered<RoundFruit, 3> roundFruits;  // They follow the banana.
  std::vector<Node*> bowl;              // With its shadow and its portions.
  int fruitsCut = 0;
};

}  // namespace quillmere::lunch
