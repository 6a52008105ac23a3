// The wash pop-up: something dirty goes into the basin, the tap is turned on, and a hand rubs it clean.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

// A fruit or a vegetable, on the draining board and in the basin.
struct Produce {
  struct Look {
    const char* picture;
    const char* dirt;
    Vec2 place;
  };

  Look dry, wet;
  bool rubbedByPalm = false;  // Only the middle of the hand counts.
};

class Sink : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  struct Soiled {
    Sprite* food = nullptr;
    Sprite* dirt = nullptr;
  };
  struct Item {
    Soiled dry, wet;
    bool rubbedByPalm = false;
  };

  void build(const Produce& first, const Produce& second);
  void start(int number);

  Item item;  // What is being washed.
  Sprite* washHand = nullptr;

 private:
  Item addItem(const Produce& produce);
  Soiled addSoiled(const Produce::Look& look);
  void pop_up_open_method();
  void pop_up_close_method();
  void offerFood();
  void dropInBasin();
  void turnOnTap();
  void offerHand();
  void rub();
  void takeOutOfBasin();

  Numbered<Item, 2> items;
  Sprite* veil = nullptr;
  Layer* popupLayer = nullptr;
  Sprite* tap = nullptr;
  ParticleSystem* tapSplash = nullptr;
  ParticleSystem* tapWater = nullptr;
  SoundId tapSoundId = 0;
};

}  // namespace quillmere::cooking
