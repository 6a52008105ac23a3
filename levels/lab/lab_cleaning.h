// Level 3's play scene: eight tools clean up after the explosion, then the shelf and the desk are put in
// order. This class chains the stages and hands each touch to the one that is open.
#pragma once

#include "levels/lab/desk.h"
#include "levels/lab/dustbin.h"
#include "levels/lab/litter.h"
#include "levels/lab/rubbing.h"
#include "levels/lab/shards.h"
#include "levels/lab/shelf.h"
#include "levels/lab/side_panel.h"
#include "levels/lab/tools.h"

namespace quillmere::lab {

enum class Stage { Tools, Shelf, Desk };

constexpr const char* kTapSound = "Tap_Button.mp3";
constexpr const char* kSlideSound = "Entry_SFX.mp3";
constexpr int kHeldZ = 10;
constexpr float kFlightHome = 0.3f;  // Seconds.

class Lab_Cleaning : public Screen<Lab_Cleaning, PlayScene> {
 public:
  // Tray and desk objects ride above the finger.
  static constexpr Vec2 kObjectFromFinger{0, 100};

  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // The picked tool has done its work, and what comes next opens shortly.
  void finishTool();
  void Show_Hand_Hint(Tool tool);
  void Tool_Particle(Vec2 position) { ToolEnd(*this, position); }
  void Level_Complete();

  // The hand is empty, and no tool or tray object can be taken until the last one is home.
  void letGo();
  // Moves the object to the finger, and the probe with it, which it returns.
  Sprite* carryObject(const Movable& object);
  void releaseObject(const Movable& object, const Action& onHome);
  void putObjectAway(Movable& object);

  Stage stage = Stage::Tools;
  Tool pickedTool = kNoTool;  // In the hand, or taken last.
  Sprite* probe = nullptr;    // Never seen: the spot where the held thing takes effect.

  SidePanel panel{*this};
  Tools tools{*this};
  Rubbing rubbing{*this};
  Dustbin dustbin{*this};
  Litter litter{*this};
  Shards shards{*this};
  Shelf shelf{*this};
  Desk desk{*this};

 private:
  void ToolCome(Tool tool);
  void pickToolOrLitter();
  void dragTool();
};

}  // namespace quillmere::lab
