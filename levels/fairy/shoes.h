// The shoes: one is dragged to each foot, and a tap on each ties it.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Shoes : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  enum class State { Bare, Shod, Tied };
  struct Foot {
    Sprite* target = nullptr;
    Sprite* arrow = nullptr;
    State state = State::Bare;
  };

  void build();
  void start();
  void drag();
  void tapFoot();

  // The number of the first foot in that state, or 0.
  int firstFoot(State state) const;

  Numbered<Foot, 2> feet;

 private:
  void Shoes_tool(int foot);
  void tie(int foot);
};

}  // namespace quillmere::fairy
