// Level 4's play scene: the table is cleaned, a menu card and three dishes are made, and the two friends eat.
// This class holds what the activities share and hands each touch to the one whose step it is.
#pragma once

#include "levels/lunch/blender.h"
#include "levels/lunch/fruit_bowl.h"
#include "levels/lunch/ingredients.h"
#include "levels/lunch/meal.h"
#include "levels/lunch/menu_card.h"
#include "levels/lunch/motions.h"
#include "levels/lunch/pizza.h"
#include "levels/lunch/side_panel.h"
#include "levels/lunch/smoothie.h"
#include "levels/lunch/stickers.h"
#include "levels/lunch/table.h"

namespace quillmere::lunch {

// What the scene waits for.
enum class Step {
  TakePlates,
  PickSponge,
  SpongeHeld,
  PickTissue,
  TissueHeld,

  TapCard,
  OpenMenuCard,
  Decorating,

  OpenFruitBowl,
  PickKnife,
  KnifeHeld,

  OpenPizza,
  Topping,
  SauceHeld,

  OpenSmoothie,
  ChooseGlass,
  OpenJar,
  PickIngredient,
  FruitHeld,
  MilkHeld,
  SugarHeld,
  CloseJar,
  StartBlender,
  StopBlender,
  ReopenJar,
  PickJar,
  JarHeld,

  PickPortion,
  PortionHeld,
  PickPizza,
  PizzaHeld,
  PickGlass,
  GlassHeld,
  Finished,
};

constexpr Vec2 kHintOffset{10, -10};  // From a thing to the hand that points at it.

// A chain that runs on `busyAnchor` silences the praise for as long as it lasts; one on the scene does not.
class LunchView : public Screen<LunchView, PlayScene> {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // A closed pop-up with its veil and its board.
  Layer* addBoardPopUp(const std::string& board, Vec2 boardAt = kScreenCentre);
  Sprite* addDoneButton();

  bool touched(const Node* node) const { return node->visible() && node->contains(touchPoint); }
  // If the touch is on the node, the hint ends with a click and the scene goes on to `next`, locked.
  bool acceptTap(const Node* node, Step next);
  // The same for something that is then dragged, and remembers its home.
  bool pickUp(const Node* node, Step next);
  // Moves the held sprite to the finger, and tells whether it now touches the target.
  bool carryOnto(Sprite* held, const Node* target);
  // What every release off target does. The flight home takes 0.5 s.
  void release(Sprite* held, Step backTo);
  // The same for a stand-in, which gives way to its originals at home.
  void releaseStandIn(Sprite* held, const std::vector<Node*>& originals, Step backTo);
  // The carrier waits and then shows the hint; touches are taken again just after that.
  void offerAfter(Node& carrier, float wait, Action hint);

  // Hints, which look up their places when they start.
  Action dragHint(const Node* from, const Node* to, Vec2 offset = {});
  Action tapHint(const Node* node, Vec2 offset = kHintOffset);
  // One of nine bursts, with the completion sound and a praise.
  void randompart(Vec2 position);
  Action burstAt(const Node* node);

  Step stepNo = Step::TakePlates;
  Sprite* dropTarget = nullptr;  // Never seen: the drop zone of the present drag.
  ProgressPanel* progressFrame = nullptr;
  ParticleSystem* endParticle = nullptr;

  SidePanel sidePanel{*this};
  Table table{*this};
  MenuCard menuCard{*this};
  Stickers stickers{*this};
  FruitBowl fruitBowl{*this};
  Pizza pizza{*this};
  Blender blender{*this};
  Ingredients ingredients{*this};
  Smoothie smoothie{*this};
  Meal meal{*this};

 private:
  PraiseRotation praise;
  ToolBursts bursts{*this, {.z = 15}, [this] { praise.Appriciation_Sound(*busyAnchor, 1); }};
};

}  // namespace quillmere::lunch
