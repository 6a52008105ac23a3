// The dress pop-up: the child draws a top and then jeans from dot to dot, and scissors cut each one out.
#pragma once

#include "engine/nodes/line_node.h"
#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Dress : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  struct Garment {
    Sprite* cloth = nullptr;
    Sprite* cut = nullptr;
    std::vector<Sprite*> dots;  // The last stands on the first, so that the outline closes.
  };

  void build();
  void start();
  void tapPen();
  void dragPen();
  void bringInScissors();

  // The dot that the pen must reach now.
  Sprite* wantedDot() const { return garment->dots[nextDot]; }

 private:
  void Dot_tool();
  void joinDot();
  void closeOutline();
  void cutAlong(Action path, Action onCut);
  void revealCut();
  void Top_Show();
  void Jeans_Show();

  Layer* dressLayer = nullptr;
  Garment top, jeans;
  Garment* garment = &top;
  size_t nextDot = 0;            // 0 until the pen has moved on the first dot.
  LineNode* dotLines = nullptr;  // Between the dots joined so far.
  LineNode* bandLine = nullptr;  // From the last of them to the finger.
  Sprite* scissors = nullptr;
};

}  // namespace quillmere::fairy
