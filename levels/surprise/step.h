// What level 10's play scene waits for, in the order of play.
#pragma once

namespace quillmere::surprise {

enum class Step {
  Towel,
  TapGoggles,
  MendGoggles,
  Screwdriver,
  Comb,
  IceBag,
  PickGogglesOffFace,
  GogglesToTable,
  EyeDropper,
  PickGogglesOffTable,
  GogglesToFace,
  TapCake,
  Cream,
  TapVase,
  PickFlower,
  FlowerHeld,
  Decorate,
  Finished,
  Passing,  // Between two others: the scene moves on by itself.
};

}  // namespace quillmere::surprise
