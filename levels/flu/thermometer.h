// The thermometer, which is held to the forehead and counts up to a fever.
#pragma once

#include "engine/nodes/label.h"
#include "levels/flu/medical_tool.h"

namespace quillmere::flu {

class ThermometerTool : public MedicalTool {
 public:
  explicit ThermometerTool(FluView& owner);

  void build();
  void drag() override;

  Label* temperatureLabel = nullptr;

 private:
  void startReading();
  void FahrenheitPlus();

  Sprite* toolSensor = nullptr;
  Sprite* toolBack = nullptr;  // The light of the display and of the probe.
  int temperature = 95;        // Degrees Fahrenheit.
  Timer reading;
};

}  // namespace quillmere::flu
