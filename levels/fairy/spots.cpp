/*
 * Treats the same three places on her with three tools, one after another. The plucker removes a
 * leaf from each, the spray fades each scrape to half, and the cream hides it. The treated flags
 * are shared: treat marks a place, and on the last one clears the flags for the next tool and
 * returns true, which ends the current tool. Place numbers also pick the slots, as in leave2 and
 * blood2, so the marker order must match the skeleton.
 */
#include "levels/fairy/spots.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<Vec2, 3> kMarkers{{{494, 533}, {505, 483}, {380, 503}}};
constexpr Numbered<Vec2, 3> kBlobs{{{495, 536}, {505, 483}, {384, 503}}};
constexpr Vec2 kSprayMark{343, 625};

// Spins add up, so a marker turns faster each time it is shown.
Action spin() { return forever(rotateBy(0.5f, 230)); }

Action Sprey_Animate() { return forever(animate({"fairy_Spray_use2.png", "paneluse_tool_3.png"}, 0.2f)); }

}  // namespace

void Spots::build() {
  for (int j : spots.numbers()) {
    spots[j].creamBlob = scene.addSprite("fairy_Liq_Tube.png", kBlobs[j], {.scale = 0});
    spots[j].marker = scene.addSprite("Round_1.png", kMarkers[j], {.scale = 0.5f, .visible = false});
    spots[j].marker->run(spin());
  }
  leaves = scene.addSprite("leave.png", kScreenCentre, {.visible = false});
  sprayParticle = scene.panel.heldTools[kSpray]->addParticles("Tamsk_spray.plist", {111, 96},
                                                              {.z = 10, .visible = false});
  sprayParticle->setDuration(kEndless);
}

void Spots::showOpenMarkers() {
  for (const Spot& spot : spots) {
    if (spot.treated) continue;
    spot.marker->setVisible(true);
    spot.marker->run(spin());
  }
}

int Spots::openSpotUnder(const Sprite* probe) const {
  return spots.find([probe](const Spot& spot) { return !spot.treated && spot.marker->overlaps(probe); });
}

// Returns true when the place was the last one open. Treating 3, 1 and 2 gives false, false, true,
// and the flags are then false again, so callers must not read them afterwards to see what was
// done.
bool Spots::treat(int spot) {
  spots[spot].marker->stopActions();
  spots[spot].marker->setVisible(false);
  spots[spot].treated = true;
  if (spots.find([](const Spot& other) { return !other.treated; })) return false;
  for (int j : spots.numbers()) spots[j].treated = false;
  return true;
}

Action Spots::fadeSlot(const std::string& slot, float alpha) {
  return [this, slot, alpha] { scene.fairy->setSlotAlpha(slot, alpha); };
}

void Spots::releaseTool() {
  for (const Spot& spot : spots) spot.marker->setVisible(false);
  scene.panel.releaseTool();
}

void Spots::startPlucker() {
  showOpenMarkers();
  scene.stepNo = Step::PluckerHeld;
}

void Spots::dragPlucker() {
  if (const int spot = openSpotUnder(scene.carryWithProbe(scene.panel.held()))) Pluker_tool(spot);
}

void Spots::Pluker_tool(int spot) {
  const Vec2 at = kMarkers[spot];
  Intersects_Sound();
  // Reaches the leaf at 0.5 s, holds it for 0.3 s and is home at 1.3 s, when the thumb shows
  // again.
  scene.panel.held()->run(jumpTo(0.5f, at + Vec2{50, -30}, 100), sound("Pluck.mp3"),
                          picture("fairy_Plucker_Use2.png"), delay(0.3f), picture("paneluse_tool_2.png"),
                          moveTo(0.5f, scene.homePos), hide());
  scene.panel.thumb()->run(delay(1.3f), show());
  // One leaf sprite serves the three places. It appears as the plucker turns for home at 0.8 s and
  // has dropped off by 1.5 s, when the timer below is due, so it is free for the next place.
  leaves->setVisible(false);
  leaves->setPosition(at);
  leaves->run(delay(0.8f), show(), delay(0.2f), moveBy(0.5f, {0, -1000}));
  scene.fairy->run(delay(0.5f), fadeSlot(format("leave%d", spot), 0));
  scene.ToolCompleteParticle(at, 1.3f, "tool_end_quog_3.plist");
  scene.stepNo = Step::PickTool;
  if (!treat(spot)) return scene.touchmanage.after(1.5f);

  scene.fairy->run(delay(1.3f), [this] {
    scene.panel.Thumb_Disable();
    scene.Princess_Animation(Mood::Normal);
  });
  scene.touchmanage.after(1.6f);
  scene.hintHand->OneWayHandMove({76, 441}, {336, 623}, 1.5f);
}

void Spots::startSpray() {
  scene.dropTarget->setPosition(kSprayMark);
  // Enlarged, so the spray need not be set down exactly on its mark.
  scene.dropTarget->setScale(3);
  scene.stepNo = Step::SprayHeld;
}

// The spray is set on its mark once, and then aimed at each spot by a tap.
void Spots::dragSpray() {
  Sprite* spray = scene.carry(scene.panel.held());
  if (!spray->overlaps(scene.dropTarget)) return;
  Intersects_Sound();
  spray->run(jumpTo(0.5f, kSprayMark, 150), Sprey_Animate());
  showOpenMarkers();
  scene.hintHand->HandTapEffect({506, 543}, 0.5f);
  scene.touchmanage.after(0.6f);
  scene.stepNo = Step::TapSpot;
}

void Spots::tapSpot() {
  const int tapped = spots.find(
      [this](const Spot& spot) { return !spot.treated && spot.marker->contains(scene.touchPoint); });
  if (tapped) Sprey_tool(tapped);
}

void Spots::Sprey_tool(int spot) {
  const Vec2 at = kMarkers[spot];
  Sprite* spray = scene.panel.held();
  scene.touchLock = true;
  scene.hintHand->Tap_Sound();
  spray->run(moveTo(0.5f, at + Vec2{-50, -50}), sound("cleaningSpray.mp3"), delay(1.3f),
             moveTo(0.5f, kSprayMark));
  sprayParticle->run(delay(0.5f), show(), delay(0.5f), hide());
  scene.fairy->run(delay(0.5f), fadeSlot(format("blood%d", spot), 0.5f));
  scene.ToolCompleteParticle(at, 1.5f, "tool_end_quog_5.plist");
  // Due after the spray's last trip in both cases: on the final spot that trip ends at 2.7 s with
  // the panel call.
  scene.touchmanage.after(3);
  if (!treat(spot)) return;

  spray->run(delay(2.2f), moveTo(0.5f, {72, 429}), hide(), [this] { scene.panel.Thumb_Disable(); });
  // Until this point the step stays TapSpot, so the other spots can be tapped without picking the
  // spray again.
  scene.stepNo = Step::PickTool;
}

void Spots::startCream() {
  showOpenMarkers();
  scene.stepNo = Step::CreamHeld;
}

void Spots::dragCream() {
  // Here the tube's own sprite is the probe, where the plucker uses the unseen one.
  if (const int spot = openSpotUnder(scene.carry(scene.panel.held()))) Cream_tool(spot);
}

void Spots::Cream_tool(int spot) {
  const Vec2 at = kMarkers[spot];
  Intersects_Sound();
  scene.hintHand->Tap_Sound();
  scene.panel.held()->run(jumpTo(0.5f, at + Vec2{-60, 30}, 150), jelly(), sound("EJQ_Cream.mp3"), delay(0.2f),
                          moveTo(0.5f, scene.homePos), hide(),
                          [this] { scene.panel.thumb()->setVisible(true); });
  scene.ToolCompleteParticle(at, 1.6f, "tool_end_quog_11.plist");
  spots[spot].creamBlob->run(delay(0.5f), scaleTo(1, 1));
  // The slot's alpha changes in one jump, so it is timed for when the blob is growing over the
  // scrape, between 0.5 and 1.5 s.
  scene.fairy->run(delay(0.8f), fadeSlot(format("blood%d", spot), 0));
  scene.stepNo = Step::PickTool;
  if (!treat(spot)) return scene.touchmanage.after(2.3f);

  // The blobs fade in number order, not in the order they were laid, starting at 0.8, 1.6 and 2.4
  // s.
  for (int j : spots.numbers()) spots[j].creamBlob->run(delay(0.8f * j), fadeOut(1));
  scene.fairy->run(delay(1.8f), [this] { scene.panel.Thumb_Disable(); });
  scene.sendAway(Leaving::FirstTools, 2.2f);
}

}  // namespace quillmere::fairy
