// The thirteen tools of the makeover, and the numbers in which they differ.
#pragma once

#include "engine/core/geometry.h"
#include "toolkit/numbered.h"

namespace quillmere::boy_makeover {

// In the order of play.
enum Tool {
  kMouthSpray = 1,
  kBrush,
  kScaler,
  kShavingCream,
  kTrimmer,
  kRazor,
  kPimpleRemover,
  kCream,
  kMaskBrush,
  kWaterSpray,
  kTissue,
  kPerfume,
  kGoggles,
};

struct ToolTraits {
  struct Glide {
    Vec2 from, to;
  };
  // A rub is one move of the finger with the tool on its target. Tools that are rubbed fill the bar.
  struct Rub {
    const char* sound = nullptr;
    float throttle = 0;  // Seconds before the sound may start again.
    double percent = 0;
  };

  constexpr bool fillsBar() const { return rub.percent > 0; }

  const char* picture;
  Vec2 rest;
  Glide hint;
  Rub rub = {};
};

// clang-format off
constexpr Numbered<ToolTraits, kGoggles> kTools{{
    {"MouthSprayUse_Vormi.png",   {400, 200},           {{119, 90}, {408, 473}},  {"FaceSpray.mp3", 0.65f, 0.41}},
    {"BrushUse_Vormi.png",        {154, 75},            {{77, 66}, {379, 436}},   {"brushing_teeth.mp3", 3.11f, 0.41}},
    {"ScalerUse_Vormi.png",       {154, 75},            {{77, 66}, {379, 436}}},
    {"ShavingCreamUse_Vormi.png", {100.089f, 120.557f}, {{106, 71}, {333, 378}},  {"ShavingFoam.mp3", 5.43f, 0.41}},
    {"TrimmerUse_Vormi.png",      {250.543f, 122.498f}, {{262, 74}, {333, 378}},  {"Trimmer_Vormi.mp3", 0.6f, 0.41}},
    {"RazorUse_Vormi.png",        {373.917f, 78.581f},  {{385, 102}, {487, 511}}},
    {"pimpleRemoveUse_Vormi.png", {531.485f, 112.764f}, {{542, 100}, {410, 496}}},
    {"CreamUse_Vormi.png",        {674.916f, 95.813f},  {{678, 99}, {410, 496}}},
    {"MaskbrushUse_Vormi.png",    {91.042f, 109.854f},  {{110, 111}, {329, 515}}, {"BB_Cream.mp3", 1.06f, 0.41}},
    {"waterSprayUse_1_Vormi.png", {238, 132},           {{248, 108}, {329, 515}}, {"cleaningSpray2.mp3", 0.84f, 0.41}},
    {"TissueUse_Vormi.png",       {387, 131},           {{389, 104}, {329, 515}}, {"EJQ_cotton_rub.mp3", 0.63f, 0.39}},
    {"PerfumeUse_1_Vormi.png",    {550, 125},           {{535, 110}, {329, 515}}, {"perfume_spray.mp3", 0.21f, 0.39}},
    {"gogglesUse_Vormi.png",      {616, 90},            {{666, 97}, {406, 521}}},
}};
// clang-format on

// A tool rides above the finger, so that the hand does not hide it. The probe lies at the working end of
// those that point up and to the left.
constexpr Vec2 kToolLift{0, 100}, kProbeLift{-50, 150};

// Where a tool has to be for its rubs to count.
constexpr Rect kTongueZone{292, 363, 200, 100}, kBeardZone{273, 386, 150, 145}, kFaceZone{271, 402, 150, 260};

}  // namespace quillmere::boy_makeover
