// The last tidying: a tap stacks the books, another rights the rack, and three test tubes go into the rack.
#pragma once

#include "levels/lab/movable.h"
#include "levels/lab/room.h"

namespace quillmere::lab {

class Lab_Cleaning;

class Desk : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  // The objects after these two are the tubes.
  static constexpr int kBooks = 1, kRack = 2;

  void build();
  void start();
  void touch();
  void dragTube();
  void releaseTube();
  // Whether the object answers a touch now.
  bool usable(int object) const;

  Numbered<Movable, 5> deskObjects;
  int heldObject = 0;

 private:
  void hint();
  void tidy(int object);
  // The held tube has reached the rack.
  void Tool10_Move_Obj_Set();
  void hintOrEnd();

  Sprites object2Items;            // The tubes in the rack, in the order in which they show.
  Sprite* object2Cover = nullptr;  // The front of the rack, shown once that stands.
  std::size_t object2Count = 0;
  bool ended = false;
};

}  // namespace quillmere::lab
