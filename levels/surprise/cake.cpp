/*
 * Lets a tap on the cake open a pop-up, where the cream is dragged to the cake and then squeezes
 * by itself while the damage fades. The cake on the table changes its picture as the pop-up shuts,
 * and the vase comes next. The delays run side by side on separate nodes, so a change to one must
 * be matched in the others.
 */
#include "levels/surprise/cake.h"

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

constexpr Vec2 kInPopUp{384, 387};
constexpr Target kCakeTop{{387.07f, 424.49f}, 3};

}  // namespace

void Cake::build() {
  cakeSprite = scene.addSprite("Cake_1_bdcvjexo.png", {413.7f, 334.68f});
  cakePopup = scene.addPopUp(kVeil, kPanelZ);
  cakePopup->addSprite("Cake_Repiar_Pop_bdcvjexo.png", kScreenCentre);
  cakePopup->addSprite("Cake_01_bdcvjexo.png", kInPopUp);
  popupCake2 = cakePopup->addSprite("Cake_02_bdcvjexo.png", kInPopUp);
}

void Cake::start() {
  scene.OneWayHand({cakeSprite->position()});
  scene.touchLock = false;
}

void Cake::open() {
  if (!cakeSprite->contains(scene.touchPoint)) return;
  scene.takeTouch(Step::Passing);
  cakePopup->run(scene.popOpen(), [this] {
    scene.aimAt(kCakeTop);
    scene.stepNo = Step::Cream;
    scene.iconTool.bringInNext();
  });
}

void Cake::dragCream() {
  if (!scene.reachesTarget()) return;
  scene.acceptDrop(Step::TapVase);
  const auto squeeze = [](Vec2 via, Vec2 to) {
    return sequence(sound("ZIQ_Cream.mp3"), moveTo(0.5f, via), moveTo(0.5f, to));
  };
  scene.iconTool.toolThumb->run(jumpTo(1, {313.34f, 531.96f}, 100),
                                squeeze({400.38f, 554.22f}, {464.9f, 519.68f}),
                                squeeze({374.78f, 505.09f}, {303.1f, 522.75f}), scene.iconTool.ToolOut());
  // Ends after 1 + 2 = 3 seconds, together with the jump of 1 second and the two squeezes of 1
  // second each.
  popupCake2->run(delay(1), fadeOut(2));
  scene.ToolCompleteParticle({386.05f, 426.79f}, kSmallBurst, 3);

  cakeSprite->run(delay(4.5f), picture("Cake_2_bdcvjexo.png"));
  cakePopup->run(delay(4.5f), scene.popShut(), [this] { scene.vase.showHint(); });
  // The pop-up starts to shut at 4.5 seconds, and the lock opens 1.2 seconds later.
  scene.touchmanage.after(5.7f);
}

}  // namespace quillmere::surprise
