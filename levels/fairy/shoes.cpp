/*
 * Takes each foot from Bare to Shod to Tied, and lets the states decide what comes next. The shoes
 * tool is dragged out once per foot, in either order; when no foot is bare, arrows ask for taps,
 * and when none is left untied the spa opens. The states change at once while the fairy's slots
 * follow half a second later, so code must ask the states, not the picture.
 */
#include "levels/fairy/shoes.h"

#include "levels/fairy/fairy_to_human.h"

namespace quillmere::fairy {
namespace {

constexpr Numbered<Vec2, 2> kFeet{{{477, 75}, {394, 104}}};
constexpr NumberedName kOpenShoe = "New_open%d", kTiedShoe = "New_Close%d";

}  // namespace

void Shoes::build() {
  for (int a : feet.numbers()) {
    // Unseen, and scaled up three times to give the finger a wider area to hit.
    feet[a].target = scene.addSprite("CloseSelected.png", kFeet[a], {.scale = 3, .visible = false});
    feet[a].arrow = scene.addSprite("Arrow.png", kFeet[a], {.scale = 0.5f, .visible = false});
    feet[a].arrow->run(forever(jumpTo(0.5f, kFeet[a], 10, 2), delay(0.2f)));
  }
}

int Shoes::firstFoot(State state) const {
  return feet.find([state](const Foot& foot) { return foot.state == state; });
}

void Shoes::start() { scene.stepNo = Step::ShoesHeld; }

void Shoes::drag() {
  const Sprite* probe = scene.carryWithProbe(scene.panel.held());
  const int reached = feet.find(
      [probe](const Foot& foot) { return foot.state == State::Bare && foot.target->overlaps(probe); });
  if (reached) Shoes_tool(reached);
}

void Shoes::Shoes_tool(int foot) {
  Intersects_Sound();
  feet[foot].state = State::Shod;
  scene.panel.held()->run(jumpTo(0.5f, kFeet[foot], 150), hide());
  scene.fairy->run(delay(0.5f), [this, foot] {
    scene.fairy->showSlots({kOpenShoe(foot)});
    scene.panel.thumb()->setVisible(true);
  });
  scene.ToolCompleteParticle(kFeet[foot], 0.5f, "tool_end_quog_10.plist");
  scene.touchmanage.after(0.8f);

  // After the first shoe, say on foot 2, firstFoot finds 1 and the tool must be picked again;
  // after the second it gives 0.
  if (firstFoot(State::Bare)) {
    scene.panel.hintAt(kShoes, 0.7f);
    scene.stepNo = Step::PickTool;
  } else {
    for (const Foot& shod : feet) shod.arrow->run(delay(0.5f), show());
    scene.stepNo = Step::TapFoot;
  }
}

void Shoes::tapFoot() {
  const int tapped = feet.find([this](const Foot& foot) {
    return foot.state == State::Shod && foot.target->contains(scene.touchPoint);
  });
  if (tapped) tie(tapped);
}

void Shoes::tie(int foot) {
  scene.hintHand->Tap_Sound();
  scene.touchLock = true;
  feet[foot].state = State::Tied;
  feet[foot].arrow->stopActions();
  feet[foot].arrow->setVisible(false);
  scene.fairy->run(delay(0.5f), [this, foot] {
    scene.fairy->hideSlots({kOpenShoe(foot)});
    scene.fairy->showSlots({kTiedShoe(foot)});
  });
  scene.ToolCompleteParticle(kFeet[foot], 0.5f, "tool_end_quog_9.plist");
  if (firstFoot(State::Shod)) return scene.touchmanage.after(0.7f);

  // The panel call comes at 0.8 s, before the spa pop-up starts to grow at 1 s.
  scene.busyAnchor->run(delay(0.8f), [this] { scene.panel.Thumb_Disable(); });
  scene.spa.open();
}

}  // namespace quillmere::fairy
