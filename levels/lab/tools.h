// The tool in the child's hand, from its button and back again. The dustbin is never held: see litter.h.
#pragma once

#include "levels/lab/side_panel.h"

namespace quillmere::lab {

// From the finger to the point where the tool does its work.
Vec2 reachOf(Tool tool);

class Tools : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  void build();
  void pickUp();
  // Moves the tool and the probe with the finger.
  void carry();
  // The tool flies home, and its hint starts again.
  void ToolEnd();

  Sprite* held() const;

 private:
  Numbered<Sprite*, 8> tools;
  Numbered<ParticleSystem*, 8> jets;  // Null where a tool has none.
};

}  // namespace quillmere::lab
