// Level 5's play scene: eleven activities make the soaked girl dry, pretty and ready for the rain. This class
// holds what they share and hands each touch to the activity whose step it is.
#pragma once

#include <map>

#include "levels/rain_makeover/category_panel.h"
#include "levels/rain_makeover/couple.h"
#include "levels/rain_makeover/dress.h"
#include "levels/rain_makeover/ear.h"
#include "levels/rain_makeover/face.h"
#include "levels/rain_makeover/hair.h"
#include "levels/rain_makeover/makeup.h"
#include "levels/rain_makeover/purse.h"
#include "levels/rain_makeover/raincoat.h"
#include "levels/rain_makeover/shoes.h"
#include "levels/rain_makeover/soup.h"
#include "levels/rain_makeover/tool_tray.h"
#include "levels/rain_makeover/towel.h"
#include "toolkit/watch_popup.h"

namespace quillmere::rain_makeover {

// What the scene waits for.
enum class Step {
  PickTool,
  DryerHeld,
  CombHeld,
  PickTissue,
  TissueHeld,
  Makeup,
  Shoes,
  PickSpoon,
  SpoonHeld,
  TowelHeld,
  TapWornPurse,
  OpenPurse,
  PickPurseDryer,
  PurseDryerHeld,
  PickObject,
  ObjectHeld,
  ClosePurse,
  PickSwab,
  SwabHeld,
  DressHeld,
  Raincoat,
  Nothing,
};

// Global z. What is in front covers the painted shoes on her feet, and the control layer too.
constexpr int kInFront = 1, kForemost = 2;

// The two bursts, numbered as their files are.
enum class Burst { ItemChosen = 2, ToolDone = 3 };

// The progress bar's two moves.
enum class Bar { Come, Go };

class GirlMakeup : public Screen<GirlMakeup, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // Ends the hint with a click.
  void Hand_Stop();
  // An accepted tap: the same, and no further touch is taken.
  void beginStep(Step step);
  // Takes hold of the thing, if it is under the finger.
  bool pickUp(const Node* thing, Step held);
  // Puts the unseen `dropTarget` there.
  Sprite* placeTarget(Vec2 position, float scale);
  // What every release off target does. The lock opens when the tool is home and has given way to its icon,
  // which may be the tool itself.
  void release(Node* tool, Node* icon, Step backTo);
  // A tool's way home when its work is done.
  Action goHome() const { return sequence(delay(0.2f), moveTo(0.5f, homePos, Ease::BackOut)); }

  // These show the next hint and open the lock, both after `wait`.
  void askForDrag(Vec2 from, Vec2 to, float wait);
  void askForTap(Vec2 point, float wait);

  void openPopUp(Layer* popUp, float soundAfter = 0.4f);
  // The pop-up begins to shrink after `wait`, and the veil to fade after `veilWait`.
  void closePopUp(Layer* popUp, float wait, float veilWait, Action afterwards);
  // With its veil.
  void bringToFront(Layer* popUp);

  // The bar empties as it goes.
  void ProgreebarComeGo(Bar move, float wait = 0);
  void toolEndParticle(Vec2 position, Burst burst = Burst::ToolDone);
  void viewComplete_Particle();

  Step stepNo = Step::PickTool;
  SkeletonNode* girlSkeleton = nullptr;
  Sprite* dropTarget = nullptr;  // Never seen: a drop zone in some steps, a tool's tip in others.
  ProgressPanel* progressFrame = nullptr;
  WatchPopup* adPopup = nullptr;

  ToolTray tray{*this};
  CategoryPanel panel{*this};
  Hair hair{*this};
  Face face{*this};
  Makeup makeup{*this};
  Shoes shoes{*this};
  Soup soup{*this};
  Towel towel{*this};
  Purse purse{*this};
  Ear ear{*this};
  Dress dress{*this};
  Raincoat raincoat{*this};

 private:
  void addStage();
  void pickTool();

  Sprite* blackVeil = nullptr;
  std::map<int, Vec2> lastPoints;  // Of each finger that is down, so that no stroke joins two fingers.
  Timer PopupSound{*this, [] { playSound("open_the_popup.mp3"); }};
};

// How a pop-up grows.
Action popUpJump();

// Takes some opacity off a stain, which vanishes once no more than `goneAt` is left. Returns whether it has.
bool rubOff(Node* stain, Opacity amount = 1, Opacity goneAt = 10);
inline bool remains(const Node* stain) { return stain->opacity() > 0; }

}  // namespace quillmere::rain_makeover
