// Level 8's play scene: three tools clean Zuvu's mouth and ten more do his face. Every tool is offered,
// picked and released in the same way, which this class does; what it does when dragged is its activity's.
#pragma once

#include "levels/boy_makeover/finery.h"
#include "levels/boy_makeover/mouth.h"
#include "levels/boy_makeover/pimples.h"
#include "levels/boy_makeover/shave.h"
#include "levels/boy_makeover/tool_panel.h"
#include "levels/boy_makeover/tools.h"
#include "levels/boy_makeover/wash.h"

namespace quillmere::boy_makeover {

// What the scene waits for. No touch does anything while it is busy, so none can cut a timed chain short.
enum class Step { TapMouth, PickTool, ToolHeld, Busy };

class BoyMakeOver : public Screen<BoyMakeOver, PlayScene> {
 public:
  struct ToolNodes {
    Sprite* thumb = nullptr;
    Sprite* held = nullptr;
    // Its jet or its bubbles, on from the first rub until it is put down.
    ParticleSystem* particle = nullptr;
  };

  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // Hidden, at its rest point.
  void addTool(Tool tool);
  ParticleSystem* addToolParticle(Tool tool, const std::string& file, Vec2 nozzle, int z = 0);

  // Opens the tool's step.
  void ToolCome(Tool tool);
  // The tool has more to do, and must be picked anew for it.
  void offerAgainAfter(float wait);

  // Moves the held tool with the finger, and returns it.
  Sprite* carryTool();
  // The same with `toolProbe` at its working end; returns the probe.
  Sprite* carryWithProbe();
  // Counts one rub of the held tool, and tells whether that has filled the bar.
  bool rub();
  // The bar is full: the praise, and the tool flies home in 0.5 s.
  void finishRubbing(Vec2 burstAt);
  // The held tool's last flight.
  Action flyHome() const;
  // Only the sound of it, for a tool that its last stroke sends home already: moves add up.
  static Action returnSound();

  // Takes the first open target that `probe` touches, which makes the scene busy. Gives its number, or 0.
  template <int N>
  int takeTarget(const Numbered<Sprite*, N>& targets, const Sprite* probe) {
    const int number =
        targets.find([probe](const Sprite* target) { return isOpen(target) && target->overlaps(probe); });
    if (!number) return 0;
    targets[number]->setOpacity(kUsed);
    stepNo = Step::Busy;
    return number;
  }
  static bool isOpen(const Sprite* target) { return target->opacity() == kReady; }

  void ToolEnd(Vec2 position);
  void ViewCompleteParticle();

  Sprite* held() const { return tools[toolNo].held; }
  Sprite* thumb() const { return tools[toolNo].thumb; }

  Step stepNo = Step::TapMouth;
  Tool toolNo = kMouthSpray;  // The tool whose turn it is.
  int doneCount = 0;          // The targets that it has done.
  Numbered<ToolNodes, kGoggles> tools;
  SkeletonNode* boy = nullptr;
  ProgressPanel* progressFrame = nullptr;
  // Never seen: first the mouth, then a tool's working end, last the goggles' place.
  Sprite* toolProbe = nullptr;

  Mouth mouth{*this};
  ToolPanel panel{*this};
  Shave shave{*this};
  Pimples pimples{*this};
  Wash wash{*this};
  Finery finery{*this};

 private:
  void pickTool();
  void releaseTool();
  void hint(float wait);
  void showToolParticle(bool shown);
};

}  // namespace quillmere::boy_makeover
