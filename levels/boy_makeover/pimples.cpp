/*
 * Treats three spots with the remover and then again with the cream, one spot to each pick.
 * `takeTarget` chooses the spot and makes the scene busy, `treat` plays the work and changes the
 * face, and the tool is offered anew until `doneCount` reaches three. The two tools have target
 * sprites of their own, because a target once used stays closed.
 */
#include "levels/boy_makeover/pimples.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

struct Spot {
  // The spot itself, and where each of the two tools is set to work on it.
  Vec2 position, removerAt, tubeAt;
};

constexpr Numbered<Spot, 3> kSpots{{{{404, 510}, {452, 445}, {452.625f, 459.562f}},
                                    {{261, 521}, {311, 454}, {290.959f, 473.708f}},
                                    {{420, 661}, {473, 596}, {472.834f, 631.333f}}}};
// The slots follow one another: "PImple-2" gives way to "pimple-2 cream", and that to "Pimple
// Creamuse-2". The uneven capitals are part of the names.
constexpr NumberedName kPimpleSlot = "PImple-%d", kMarkSlot = "pimple-%d cream",
                       kCreamSlot = "Pimple Creamuse-%d";
constexpr float kFlight = 0.5f;

}  // namespace

void Pimples::build() {
  for (int n : kSpots.numbers()) {
    const Vec2 at = kSpots[n].position;
    pimpleSpots[n] = scene.addSprite("CloseNormal.png", at, {.visible = false});
    rings[n] = scene.addSprite("Round_1.png", at, {.visible = false});
    // At scale 0 it is a point, which the tube has to cover.
    creamSpots[n] = scene.addSprite("cream_Vormi.png", at, {.scale = 0});
  }
  scene.addTool(kPimpleRemover);
  scene.addTool(kCream);
}

void Pimples::showRings() {
  for (Sprite* ring : rings) ring->setVisible(true);
}

// The tool works on the spot and flies home; then one slot of the face gives way to another. The face's
// change runs on the boy, because a new pick ends the flight.
void Pimples::treat(int spot, Action work, float workSeconds, NumberedName gone, NumberedName left) {
  scene.held()->run(std::move(work), moveTo(kFlight, scene.homePos), hide(),
                    [this] { scene.thumb()->setVisible(true); });
  // The delay is right only if `workSeconds` is the true length of `work`. For the remover that is
  // 1 + 0.5 = 1.5 s, while a new pick is allowed after 1.1 s.
  scene.boy->run(delay(workSeconds + kFlight), [this, spot, gone, left] {
    scene.boy->hideSlots({gone(spot)});
    scene.boy->showSlots({left(spot)});
    scene.ToolEnd(kSpots[spot].position);
  });
}

void Pimples::PimpleMove() {
  const int n = scene.takeTarget(pimpleSpots, scene.carryTool());
  if (!n) return;

  playSound("Pimple.mp3");
  rings[n]->setVisible(false);
  scene.held()->setPosition(kSpots[n].removerAt);
  treat(n, sequence(rotateTo(0.5f, 2), rotateTo(0.5f, -2)), 1, kPimpleSlot, kMarkSlot);

  if (++scene.doneCount < kSpots.count) return scene.offerAgainAfter(1.1f);
  // The sound falls on the start of the last flight. The next tool waits until 2.1 s, after the
  // face has changed at 1.5 s.
  scene.held()->run(delay(1), scene.returnSound());
  scene.thumb()->run(delay(2.1f), [this] { scene.panel.offerNextTool(); });
}

void Pimples::CreamMove() {
  const int n = scene.takeTarget(creamSpots, scene.carryTool());
  if (!n) return;

  playSound("cream_squeezk.mp3");
  scene.held()->setPosition(kSpots[n].tubeAt);
  treat(n, delay(0.6f), 0.6f, kMarkSlot, kCreamSlot);

  if (++scene.doneCount < kSpots.count) return scene.offerAgainAfter(1.2f);
  finishCream();
}

void Pimples::finishCream() {
  const auto soakIn = [this] {
    for (int n : kSpots.numbers()) scene.boy->hideSlots({kCreamSlot(n)});
  };
  const auto tickOff = [this] { scene.panel.tickOff(); };
  scene.held()->run(delay(1), scene.returnSound());
  // The tick comes at 1.5 s, after the last change of the face at 1.1 s. The cream then stays on
  // for 4 s before its three slots are hidden and the page turns.
  scene.thumb()->run(delay(1.5f), tickOff, delay(4), soakIn, [this] { scene.panel.turnPage(); });
}

}  // namespace quillmere::boy_makeover
