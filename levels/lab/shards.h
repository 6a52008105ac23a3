// The tweezers take five shards of glass to the dustbin, one a trip.
#pragma once

#include "levels/lab/movable.h"

namespace quillmere::lab {

class Lab_Cleaning;

class Shards : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  void build();
  // One move of the tweezers. Once they have a shard they go on by themselves.
  void Tool5_Action();

  Numbered<Movable, 5> shards;

 private:
  void drop(Sprite* shard);
  void returnTweezers();
};

}  // namespace quillmere::lab
