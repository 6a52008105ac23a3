// The tools that clean the nose. The tissue wipes it and the clamp opens it; the water, the trimmer and the
// spray each go over both nostrils.
#pragma once

#include "levels/flu/rubbing_tool.h"

namespace quillmere::flu {

class TissueTool : public RubbingTool {
 public:
  explicit TissueTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override { return unfinished(dustMarkers, kWornDown); }
  void pickUp() override;

 private:
  const Sprite* probe() override { return carry(); }
  void onRubbed(int dust, bool finished) override;
  void openNextStage() override;

  Numbered<Sprite*, 2> dustMarkers;
};

class ClampTool : public MedicalTool {
 public:
  explicit ClampTool(FluView& owner);

  void pickUp() override;
  void drag() override;
};

class WaterTool : public RubbingTool {
 public:
  explicit WaterTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override;

  Numbered<ParticleSystem*, 2> waterParticles;

 private:
  void showParticle(int nostril) override;
  void hideParticle() override;
  void onComplete() override;
  void openNextStage() override;
};

class TrimerTool : public RubbingTool {
 public:
  explicit TrimerTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override;

 private:
  void onRubbed(int nostril, bool finished) override;
  void openNextStage() override;
};

class SprayTool : public RubbingTool {
 public:
  explicit SprayTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override;

 private:
  void openNextStage() override;
};

}  // namespace quillmere::flu
