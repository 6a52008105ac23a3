// Level 9's play scene: a cake is mixed, baked and decorated, and a bouquet is tied. This class holds what
// the phases share and hands each touch to the activity whose step it is.
#pragma once

#include "levels/cake/baking.h"
#include "levels/cake/bouquet.h"
#include "levels/cake/carrying.h"
#include "levels/cake/decoration.h"
#include "levels/cake/eggs.h"
#include "levels/cake/grinder.h"
#include "levels/cake/ingredients.h"
#include "levels/cake/mixing_bowl.h"
#include "levels/cake/phase.h"

namespace quillmere::cake {

class CakeMakingView : public Screen<CakeMakingView, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void ToolCome(Phase phase);
  // For the phase's tool to run: it leaves the table, and the next phase opens.
  Action ToolOut(Phase phase, float wait, Vec2 side = kOffRight);
  // The finish. Next then leads to the closing story.
  void ViewComplete();

  void acceptTap(Step next);
  // Accepts the tap if it is on the node.
  bool takeTap(const Node* node, Step next = Step::Busy);
  // A sprite that is made for carrying stands in for one at rest, and gives way to it again.
  void takeUp(Sprite* held, Sprite* atRest, Vec2 home);
  void putBack(Sprite* held, Sprite* atRest, std::function<void()> onHome);
  // Moves the held sprite to `lift` above the finger. If it meets the target, it is out of the child's hand.
  bool carryTo(const Node* target, Sprite* held, float lift);
  bool carryToDropZone(Sprite* held, float lift) { return carryTo(dropTarget, held, lift); }
  Action flyHome() const;

  void hintCarry(Vec2 from, Vec2 to);
  void hintCarry(Vec2 from) { hintCarry(from, dropTarget->position()); }
  void startFlow(ParticleSystem& stream, const std::string& sound);
  void stopFlow(ParticleSystem& stream);
  void ToolCompleteParticle(Vec2 position, const std::string& file = "All_tool_final_pa.plist");

  Step stepNo = Step::Busy;
  Sprite* dropTarget = nullptr;  // Never seen.
  ParticleSystem* endParticle = nullptr;
  Sprite* sceneNextButton = nullptr;

  MixingBowl bowl;
  Carrying carrying{*this};
  Ingredients ingredients{*this};
  Eggs eggs{*this};
  Grinder grinder{*this};
  Baking baking{*this};
  Decoration decoration{*this};
  Bouquet bouquet{*this};

 private:
  void plateBehindFlash();
  void tapNext();

  Sprite* whiteFlash = nullptr;
  PraiseRotation praise;
  ToolBursts bursts{*this, {}, [this] { praise.Appriciation_Sound(*busyAnchor); }};
};

}  // namespace quillmere::cake
