// Level 10's play scene: Zuvu is cleaned up, the cake and the vase are mended, and the table is laid. This
// class holds what the activities share and hands each touch to the one whose step it is.
#pragma once

#include <optional>

#include "levels/surprise/cake.h"
#include "levels/surprise/decoration.h"
#include "levels/surprise/eye_drops.h"
#include "levels/surprise/goggles.h"
#include "levels/surprise/goggles_repair.h"
#include "levels/surprise/grooming.h"
#include "levels/surprise/icon_tool.h"
#include "levels/surprise/step.h"
#include "levels/surprise/towel.h"
#include "levels/surprise/vase.h"

namespace quillmere::surprise {

// Where a step wants its tap or its drop.
struct Target {
  Vec2 position;
  float scale = 2;  // Of the marker.
};

constexpr const char* kVeil = "BG_Pop_bdcvjexo.png";
constexpr int kPanelZ = 5, kBurstZ = 10;
constexpr float kSmallBurst = 0.25f, kLargeBurst = 0.5f;
// The bottom panels wait this far below their places.
constexpr Vec2 kPanelPlace{384, 70}, kPanelRise{0, 1000};

class Boy_CleaningDecoration_View : public Screen<Boy_CleaningDecoration_View, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // Something has begun to slide in. Its hint shows when it has arrived, and then the lock opens.
  void ToolCome(Action showHint);
  void OneWayHand(const Hint& hint);
  // An arrow hops over the point until it is parked.
  void pointArrowAt(int arrow, Vec2 point);
  void ToolCompleteParticle(Vec2 position, float scale, float wait);
  void Appriciation_Sound() { praise.Appriciation_Sound(*busyAnchor); }

  void aimAt(const Target& target, int number = 1);
  bool tapsTarget() const { return hitTargets[1]->contains(touchPoint); }
  bool reachesTarget(int number = 1) const { return probe->overlaps(hitTargets[number]); }

  // A touch was taken: the hint ends, and the lock shuts.
  void takeTouch(Step next);
  // Moves the held sprite to the finger.
  void carryWithProbe(Sprite* held);
  // What was carried has reached its target. The lock stays shut.
  void acceptDrop(Step next);
  // What every release off target does. The lock opens just after the sprite is home.
  void sendHome(Sprite* held, Vec2 home, Action onHome = delay(0));

  static Action popOpen();
  static Action popShut();

  Step stepNo = Step::Towel;
  SkeletonNode* boySkeleton = nullptr;
  Numbered<Sprite*, 2> hitTargets;  // Never seen. Only the towel and the dropper use the second.
  Numbered<HintArrow*, 2> hintArrows;

  IconTool iconTool{*this};
  Towel towel{*this};
  GogglesRepair gogglesRepair{*this};
  Grooming grooming{*this};
  Goggles goggles{*this};
  EyeDrops eyeDrops{*this};
  Cake cake{*this};
  Vase vase{*this};
  Decoration decoration{*this};

 private:
  void useIconTool();
  void stopHints();

  Sprite* probe = nullptr;  // Never seen: the box under the finger that has to reach a target.
  PraiseRotation praise;
  ToolBursts bursts{*this, {.z = kBurstZ}, [this] { Appriciation_Sound(); }};
};

}  // namespace quillmere::surprise
