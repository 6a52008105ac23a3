// A tool that gets on a little with each move over a target, while the progress panel fills.
#pragma once

#include "levels/flu/medical_tool.h"

namespace quillmere::flu {

struct Rubbing {
  MedicalTool::Hold hold;
  int step;        // What a move adds to the target's opacity.
  double barStep;  // And to the bar, in per cent.
  const char* sound;
  float throttle;  // Seconds.
  std::optional<NumberedName> frames = {};
  float frameTime = 0;
  float burstScale = 1;
};

class RubbingTool : public MedicalTool {
 public:
  RubbingTool(FluView& owner, const Rubbing& how) : MedicalTool(owner, how.hold), rubbing(how) {}

  void pickUp() override;
  void drag() override;
  void letGo() override;

 protected:
  // Adds the hidden, endless `particle` to the held tool. Once shown, it stays on until the tool is let go.
  void addParticle(const std::string& file, Vec2 onTool, int z = 0);
  // Pales one of the patient's slots with each move, and clears it with the last.
  void wearSlot(const std::string& slot, bool finished);

  // Moves the tool to the finger, and returns what is tested against the targets.
  virtual const Sprite* probe();
  virtual void showParticle(int /*target*/) { particle->setVisible(true); }
  virtual void hideParticle() { particle->setVisible(false); }
  virtual void onRubbed(int /*target*/, bool /*finished*/) {}
  // The last target is finished.
  virtual void onComplete() {}
  // The tool is back on the tray.
  virtual void openNextStage() = 0;

  ParticleSystem* particle = nullptr;

 private:
  void rub(const Target& target);
  // Tells whether that step finished the target.
  bool advance(Sprite& target) const;
  void complete();

  const Rubbing rubbing;
  bool toolAnimOn = false;
};

}  // namespace quillmere::flu
