// The tiles along the bottom edge, from which the tools are taken. Three rows take turns in one place.
#pragma once

#include "levels/flu/medical_tool.h"

namespace quillmere::flu {

constexpr Numbers kFirstRow{kThermometer, kWater}, kSecondRow{kTorch, kTrimmer}, kLastRow{kSpray, kGlass};

class Tray : public Activity<FluView> {
 public:
  using Activity::Activity;

  void build();
  // The row's first tile starts after `wait`, and the others follow one by one.
  void slideIn(Numbers row, float wait);
  void slideOut(Numbers row, float wait);
  // The tile wobbles until its tool is taken.
  void ToolScaleEffect(Tool tool);
  void take(Tool tool);
  void putBack(Tool tool);

  Numbered<Sprite*, kToolCount> toolThumbs;

 private:
  void addRow(Numbers row, float firstX);
  void slide(Numbers row, float wait, const Action& move);
};

}  // namespace quillmere::flu
