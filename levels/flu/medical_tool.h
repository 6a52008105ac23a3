// What the eleven tools have in common: targets to treat, hints that lead to them, and a way back to the
// tray.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::flu {

class FluView;

// In the order of the tray, numbered as their pictures are.
enum Tool {
  kThermometer = 1,
  kTissue,
  kClamp,
  kWater,
  kTorch,
  kLaser,
  kTweezers,
  kTrimmer,
  kSpray,
  kMedicine,
  kGlass,
};
constexpr int kToolCount = kGlass;

// A target's opacity is also its progress. Tools take turns to wear it down and to fill it up, so that each
// finds a nostril's marker where the one before left it.
constexpr Opacity kWornDown = 0, kFilledUp = 255;

class MedicalTool : public Activity<FluView> {
 public:
  struct Target {
    int number;  // Also that of its arrow, slots and pictures.
    Sprite* sprite;
  };

  // The finger holds the tool below the part that works.
  struct Hold {
    Vec2 body;  // From the finger to the middle of the tool.
    Vec2 tip;   // From the finger to what is tested against the targets.
  };

  MedicalTool(FluView& owner, Hold toolHold) : Activity(owner), hold(toolHold) {}
  virtual ~MedicalTool() = default;

  // What is still to treat, in the order in which it is hinted at. As a rule that is the scene's drop zone.
  virtual std::vector<Target> openTargets() const;
  virtual void pickUp() { showArrows(); }
  // A tool sets to work as soon as a move brings it to a target; it never waits for the finger to lift.
  virtual void drag() = 0;
  // The finger has lifted before the tool was done.
  virtual void letGo() {}

  const Hold hold;

 protected:
  template <int N>
  static std::vector<Target> unfinished(const Numbered<Sprite*, N>& sprites, Opacity finished) {
    std::vector<Target> targets;
    for (int number : sprites.numbers())
      if (sprites[number]->opacity() != finished) targets.push_back({number, sprites[number]});
    return targets;
  }

  void showArrows();
  // Moves the tool to the finger and returns it.
  Sprite* carry();
  // The same for a tool that works with its tip: moves the unseen `sensor` there and returns that.
  Sprite* carry(Sprite* sensor);
  // If the probe is on an open target, takes the tool out of the child's hand and tells the first such one.
  std::optional<Target> reach(const Sprite* probe);
};

}  // namespace quillmere::flu
