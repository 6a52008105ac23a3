// A look inside the nose: the torch opens a magnified view of a nostril, and the laser clears it. Then the
// same again for the other nostril.
#pragma once

#include "levels/flu/rubbing_tool.h"

namespace quillmere::flu {

class ZoomView : public Activity<FluView> {
 public:
  using Activity::Activity;

  void build();
  void open(float wait, Action then);
  void close(float wait, Action then);
  void showSecondNostril();

  Numbered<Sprite*, 3> zoomGerms;

 private:
  Sprite* zoomVeil = nullptr;
  Layer* zoomLayer = nullptr;  // While it is open, its space is the scene's.
  Sprite* zoomNose = nullptr;
};

class TorchTool : public MedicalTool {
 public:
  explicit TorchTool(FluView& owner);

  std::vector<Target> openTargets() const override;
  void drag() override;
};

class LeaserTool : public RubbingTool {
 public:
  explicit LeaserTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override;

 private:
  void onComplete() override;
  void openNextStage() override;
};

}  // namespace quillmere::flu
