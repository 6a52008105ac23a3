// The last two tools go to the mouth: the medicine that ends the cough, and a glass of water.
#pragma once

#include "levels/flu/medical_tool.h"

namespace quillmere::flu {

class MedicineTool : public MedicalTool {
 public:
  explicit MedicineTool(FluView& owner);

  void drag() override;

 private:
  void swallowed();
};

class GlassTool : public MedicalTool {
 public:
  explicit GlassTool(FluView& owner);

  void build();
  void pickUp() override;
  void drag() override;

 private:
  void startDrinking();
  void stopDrinking();

  ProgressBar* glassWater = nullptr;
};

}  // namespace quillmere::flu
