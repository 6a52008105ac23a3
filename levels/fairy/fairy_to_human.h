// Level 1's play scene: nine tools, taken in turn from a side panel, turn the fairy into a girl. This class
// holds what the tools share and hands each touch to the activity whose step it is.
#pragma once

#include "levels/fairy/bag.h"
#include "levels/fairy/dress.h"
#include "levels/fairy/magic_stick.h"
#include "levels/fairy/potion.h"
#include "levels/fairy/ribbon.h"
#include "levels/fairy/shoes.h"
#include "levels/fairy/spa.h"
#include "levels/fairy/spots.h"
#include "levels/fairy/tool_panel.h"

namespace quillmere::fairy {

// What the scene waits for.
enum class Step {
  PickTool,
  PotionHeld,
  PickBottle,
  BottleHeld,
  PluckerHeld,
  SprayHeld,
  TapSpot,
  CreamHeld,
  TapPen,
  Drawing,
  Cutting,
  StickHeld,
  ShoesHeld,
  TapFoot,
  PickSpaTool,
  SpaToolHeld,
  RibbonHeld,
  TapRibbon,
  PickBagItem,
  BagItemHeld,
  TapBag,
  Finished,
};

// What comes on screen next, and what leaves.
enum class Phase { FirstTools, PouredPotion, LastTools, Scissors, SpaBrush, NextSpaTool, NextBagItem };
enum class Leaving { FirstTools, SpaBrush };

enum class Mood { Normal, Sad, Happy };

constexpr const char* kVeil = "QOX_blackScreen.png";

// Held tools pass over the potion and dress pop-ups; the spa and the bag cover them.
constexpr int kHeldToolZ = 1, kFrontPopUpZ = 2;

class Fairy_To_Human : public Screen<Fairy_To_Human, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void bringIn(Phase phase, float wait);
  void sendAway(Leaving group, float wait);
  void endLevelAfter(float wait) { endTimer.after(wait); }

  // Carries the held sprite with `dropTarget` as its probe, which it returns.
  Sprite* carryWithProbe(Sprite* held);
  // What every release off target does. The lock opens when the sprite is home.
  void release(Sprite* held, Step backTo, Action onHome = delay(0));
  void ToolCompleteParticle(Vec2 position, float wait, const std::string& file);
  void Princess_Animation(Mood mood);

  Step stepNo = Step::PickTool;
  SkeletonNode* fairy = nullptr;
  Sprite* dropTarget = nullptr;  // Never seen: a drop zone in some steps, a probe under the finger in others.

  ToolPanel panel{*this};
  Potion potion{*this};
  Spots spots{*this};
  Dress dress{*this};
  MagicStick magicStick{*this};
  Shoes shoes{*this};
  Spa spa{*this};
  Ribbon ribbon{*this};
  Bag bag{*this};

 private:
  void pickTool();
  void ToolCome();
  void ToolOut();
  void praise() const;
  void ViewCompleteParticle();

  Phase comePhase = Phase::FirstTools;
  Leaving outMode = Leaving::FirstTools;
  Timer comeTimer{*this, [this] { ToolCome(); }};
  Timer outTimer{*this, [this] { ToolOut(); }};
  Timer endTimer{*this, [this] { ViewCompleteParticle(); }};

  int praiseNo = 0;
  ToolBursts bursts{*this, {.z = 0, .globalZ = 1, .duration = 0.7f}, [this] { praise(); }};
};

}  // namespace quillmere::fairy
