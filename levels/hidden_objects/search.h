// The search: a strip shows four wanted things at a time, and a tap on one in the room finds it.
#pragma once

#include "engine/nodes/label.h"
#include "levels/hidden_objects/room.h"
#include "toolkit/play_scene.h"

namespace quillmere::hidden_objects {

class HiddenObject_View;

constexpr int kTargets = 8;

// A thumbnail's opacity is also its state.
constexpr Opacity kWanted = 255, kFound = 100;

class Search : public Activity<HiddenObject_View> {
 public:
  using Activity::Activity;

  struct Thumb {
    Sprite* sprite = nullptr;
    int item = 0;  // 0 from the moment of the find.
  };

  void build();
  void tap();
  void shrinkBar();

  // The item that answers at a point, or 0. Where boxes overlap, the lowest number wins.
  int itemAt(Vec2 point) const;

  Numbered<int, kTargets> targetOrder;
  RoomItems roomItems;
  Numbered<Thumb, 4> thumbs;

 private:
  Label* addCounterLabel(const std::string& text, float x);
  void find(int matchItem, int matchSlot);
  void ChngeThumbItems();

  std::vector<Node*> bar;  // Everything at the foot of the screen.
  Label* foundLabel = nullptr;
  ParticleSystem* doneParticle = nullptr;
  int doneCount = 0;
};

}  // namespace quillmere::hidden_objects
