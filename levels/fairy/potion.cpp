/*
 * Runs the potion in two acts. First the held potion touches the fairy and opens a pop-up, where
 * each bottle is dragged to the jug and poured once, in an order the player chooses; roundNo
 * counts the pours and the last one shuts the pop-up. Later pourOverFairy slides the potion in by
 * itself, drips the mixture on her twice and lands her. The bottle steps use the scene's homePos
 * and dropTarget, which pickBottle must set before a drag.
 */
#include "levels/fairy/potion.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<Color, 3> kBottleColors{{{45, 145, 54}, {123, 128, 255}, {255, 65, 66}}};
constexpr Color kMixedColor{150, 199, 23};
constexpr NumberedName kJugPart = "fairy_Jug_%d.png";
constexpr int kShelfZ = 1, kHeldBottleZ = 2;
constexpr Vec2 kLidPlace{392, 320}, kOverTheJug{376, 342}, kJug{399, 296};
constexpr Vec2 kSpout{5, 140};  // In the held potion's own space.

// The drops fall one after the other.
void drip(const Numbered<Sprite*, 4>& drops, Vec2 from, Color color, float interval, float fall) {
  // Numbers start at 1, so even the first drop waits: at 0.9 s apart the four fall at 0.9, 1.8,
  // 2.7 and 3.6 s, and the last is gone by 4.1 s.
  for (int i : drops.numbers()) {
    drops[i]->setPosition(from);
    drops[i]->setColor(color);
    drops[i]->run(delay(interval * i), show(), moveBy(0.5f, {0, -fall}), hide(), sound("drop.mp3"));
  }
}

}  // namespace

void Potion::build() {
  potionLayer = scene.addPopUp(kVeil);
  potionLayer->addSprite("Fairy_Drobe.png", {386, 779});
  potionLayer->addSprite(kJugPart(1), {421, 165});
  jugLid = potionLayer->addSprite(kJugPart(2), kLidPlace);

  for (int j : bottles.numbers()) {
    Bottle& bottle = bottles[j];
    // Bottles 1 to 3 stand at x 249, 378 and 507.
    const float x = 120 + 129.0f * j;
    bottle.shadow = potionLayer->addSprite("lq_Shadow.png", {x, 574});
    bottle.sprite = potionLayer->addSprite(format("fairy_btl_lq_%d.png", j), {x, 643}, {.z = kShelfZ});
    bottle.fumes = bottle.sprite->addParticles(format("liqued_pl_%d.plist", j), {51, 151});
    bottle.fumes->setDuration(kEndless);
  }
  pourParticle = potionLayer->addParticles("liqued_pl_3.plist", {390, 321}, {.z = 10, .visible = false});
  pourParticle->setDuration(kEndless);

  for (int i : pourDrops.numbers()) {
    pourDrops[i] = scene.addSprite("white_drop.png", kOverTheJug, {.visible = false});
    potionDrops[i] = scene.panel.heldTools[kPotion]->addSprite("white_drop.png", kSpout, {.visible = false});
  }
}

void Potion::start() { scene.stepNo = Step::PotionHeld; }

void Potion::dragPotion() {
  if (!scene.carry(scene.panel.held())->overlaps(scene.fairy)) return;
  Intersects_Sound();
  scene.panel.held()->setVisible(false);
  potionLayer->run(sound("popup_open.mp3"), scaleTo(0.5f, 1, Ease::BackOut));
  scene.hintHand->OneWayHandMove({248, 651}, {396, 302}, 0.6f);
  scene.touchmanage.after(0.7f);
  scene.stepNo = Step::PickBottle;
}

void Potion::pickBottle() {
  // A poured bottle no longer answers to a touch. The result is 0 on a miss, and the step then
  // stays as it was.
  const int picked = bottles.find(
      [this](const Bottle& bottle) { return !bottle.poured && bottle.sprite->contains(scene.touchPoint); });
  if (!picked) return;

  subIndex = picked;
  const Bottle& bottle = bottles[subIndex];
  scene.touchLock = true;
  scene.hintHand->Tap_Sound();
  scene.homePos = bottle.sprite->position();
  scene.dropTarget->setPosition({388, 309});
  bottle.shadow->setVisible(false);
  bottle.sprite->setZ(kHeldBottleZ);
  scene.stepNo = Step::BottleHeld;
}

void Potion::dragBottle() {
  if (scene.carry(bottles[subIndex].sprite)->overlaps(scene.dropTarget)) SwingBtl_tool();
}

void Potion::releaseBottle() {
  const Bottle& bottle = bottles[subIndex];
  scene.release(bottle.sprite, Step::PickBottle, [&bottle] {
    bottle.shadow->setVisible(true);
    bottle.sprite->setZ(kShelfZ);
  });
}

void Potion::SwingBtl_tool() {
  Bottle& bottle = bottles[subIndex];
  Intersects_Sound();
  bottle.poured = true;
  jugLid->setRotation(90);
  jugLid->setPosition(kLidPlace + Vec2{50, 0});

  // Tips over by 1 s, starts to right itself at 4 s and is home at 5 s, just ahead of the 5.1 s
  // timer below.
  bottle.sprite->run(jumpTo(0.5f, {310, 370}, 150), rotateTo(0.5f, 90), delay(3), rotateTo(0.5f, 0),
                     moveTo(0.5f, scene.homePos), [&bottle] { bottle.shadow->setVisible(true); });
  bottle.fumes->setVisible(false);
  pourParticle->run(delay(4), show());
  drip(pourDrops, kOverTheJug, kBottleColors[subIndex], 0.9f, 40);
  scene.ToolCompleteParticle(kJug, 4.5f, "tool_end_quog_9.plist");

  if (++roundNo == bottles.count) return closePopUp();
  scene.touchmanage.after(5.1f);
  scene.stepNo = Step::PickBottle;
}

void Potion::closePopUp() {
  // The delays count from the start of the last pour: its bottle is home at 5 s, the pop-up starts
  // to shrink at 5.5 s and is gone at 6 s, when the next phase is due.
  jugLid->run(delay(5), place(kLidPlace), rotateTo(0, 0));
  potionLayer->run(delay(5.5f), scaleTo(0.5f, 0, Ease::BackIn), sound("popup_close.mp3"));
  scene.bringIn(Phase::PouredPotion, 6);
  scene.stepNo = Step::PickTool;
}

void Potion::pourOverFairy() {
  // Without this her flight loop would go on moving her away from under the potion.
  scene.fairy->stopActions();
  scene.fairy->play("Flying");
  scene.fairy->setPosition({412, 164});

  // One sprinkle serves for both stops. The drops are children of the held potion, so they start
  // at its spout wherever it has moved.
  const Action sprinkle = sequence([this] { DropMove(); }, delay(2));
  Sprite* potion = scene.panel.heldTools[kPotion];
  potion->setPosition({1607, 777});
  potion->run(
      show(), slideWithSound({-1000, 0}), sprinkle, moveTo(0.5f, {331, 786}), sprinkle,
      [this] { landFairy(); }, slideWithSound({1000, 0}));
  scene.hintHand->OneWayHandMove({70, 557}, {381, 510}, 6.7f);
}

void Potion::DropMove() {
  for (Sprite* drop : potionDrops) drop->setVisible(false);
  drip(potionDrops, kSpout, kMixedColor, 0.4f, 50);
}

// She loses her wings, and comes down with leaves and scrapes on her.
void Potion::landFairy() {
  // Her flight may have been stopped while she was mirrored, so the scale is put back to plain.
  scene.fairy->setScale(1);
  scene.fairy->setPosition({434, 45});
  scene.fairy->hideSlots({"Fly1", "Fly2"});
  scene.fairy->showSlots({"leave1", "leave2", "leave3", "blood1", "blood2", "blood3"});
  scene.Princess_Animation(Mood::Sad);
  scene.touchmanage.after(1);
  scene.ToolCompleteParticle(kJug, 0, "tool_end_quog_2.plist");
  scene.panel.Thumb_Disable();
}

}  // namespace quillmere::fairy
