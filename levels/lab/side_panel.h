// The buttons on the left, which offer the eight tools one after the other.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::lab {

class Lab_Cleaning;

// In the order of play, numbered as their pictures are.
enum Tool { kNoTool, kExtinguisher, kSpray, kDustbin, kBrush, kTweezers, kTowel, kWater, kSoap };

// The two columns share one place; the second replaces the first.
constexpr Numbers kFirstTools{kExtinguisher, kBrush}, kLastTools{kTweezers, kSoap};

constexpr Vec2 buttonPos(int tool) { return {76, 725 - 150.0f * static_cast<float>((tool - 1) % 4)}; }

class SidePanel : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  void build();
  void bringInFirstTools();
  void bringInLastTools();
  void ToolOut(Numbers column);

  void Enable_Tool(Tool tool);
  void Disable_Tool(Tool tool);
  // The panel makes room while a tool is at work. Each slide out needs exactly one slide in.
  void Button_In();
  void Button_Out();

  // Whether the offered tool is on its button, and that is under the finger.
  bool offeredToolIsTouched() const;

  Numbered<Sprite*, 8> sideButtons, buttonIcons;
  Tool offered = kNoTool;
};

}  // namespace quillmere::lab
