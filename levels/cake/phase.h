// The order of things in the kitchen, and what the scene can be waiting for.
#pragma once

namespace quillmere::cake {

enum class Phase {
  Powder,
  Butter,
  Eggs,
  Milk,
  Salt,
  Sugar,
  Vanilla,
  Grinder,
  Pan,
  Oven,
  Plating,
  Decoration,
  Bouquet,
};

constexpr Phase after(Phase phase) { return static_cast<Phase>(static_cast<int>(phase) + 1); }

// A step answers either presses or, while something is held, moves and lifts; so it is the touch lock too.
enum class Step {
  Busy,
  PickTool,
  ToolHeld,
  PickEgg,
  EggHeld,
  PickGrinder,
  GrinderHeld,
  TapGrinder,
  Grinding,
  OpenDoor,
  CloseDoor,
  StartOven,
  StopOven,
  Decorate,
  PickFlower,
  FlowerHeld,
  TapNext,
};

}  // namespace quillmere::cake
