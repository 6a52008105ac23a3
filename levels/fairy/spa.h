// The spa pop-up: a brush paints on a face mask, a shower rinses it off and a tissue dries the face.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Spa : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  void build();
  void open();
  void bringInBrush();
  void sendAwayBrush();
  void bringInNextTool();
  void pickTool();
  void dragTool();
  void releaseTool();

  Numbered<Sprite*, 3> spaThumbs;
  Sprite* faceMask = nullptr;  // Its opacity is the amount on the face.
  int roundNo = 0;             // The tool that was brought in last.

 private:
  enum SpaTool { kBrush = 1, kShower, kTissue };

  void Brush_tool();
  void Shower_tool();
  void Tissue_tool();
  void finishTool();
  void sendAwayThumb();
  void Progress_Go();
  void close();
  void slideBrushGroup(Vec2 offset);
  void hint(float wait);

  Layer* spaLayer = nullptr;
  Numbered<Sprite*, 9> waterDrops;
  Sprite* bowlBack = nullptr;
  Sprite* maskBowl = nullptr;  // The paste in it.
  Sprite* brushUp = nullptr;   // Its front.
  Numbered<Sprite*, 3> heldSpaTools;
  ParticleSystem* showerParticle = nullptr;
  ProgressPanel* progressFrame = nullptr;
  int pickedTool = 0;
};

}  // namespace quillmere::fairy
