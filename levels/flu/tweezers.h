// The tweezers, which pull three germs out of the nose. Each is then carried to a plate in a drag of its own.
#pragma once

#include "levels/flu/medical_tool.h"

namespace quillmere::flu {

class PluckerTool : public MedicalTool {
 public:
  explicit PluckerTool(FluView& owner);

  void build();
  std::vector<Target> openTargets() const override { return unfinished(germSpots, kWornDown); }
  void drag() override;

  void pickUpGerm();
  // Carries the germ, and lays it down once it is over the plate.
  void PlateTool();
  void releaseGerm();
  void sendPlateAway(float wait, Action then);

  Sprite* plate = nullptr;
  Numbered<Sprite*, 3> plateGerms;

 private:
  void pullOutGerm();
  void offerGerm();
  void layGermDown();
  void goOn();

  Numbered<Sprite*, 3> germSpots;
  int germIndex = 0;  // The germ in the tweezers.
  bool plateCalled = false;
};

}  // namespace quillmere::flu
