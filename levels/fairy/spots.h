// The fairy's three sore spots: the plucker takes off their leaves, the spray fades them, the cream heals
// them.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::fairy {

class Fairy_To_Human;

class Spots : public Activity<Fairy_To_Human> {
 public:
  using Activity::Activity;

  struct Spot {
    Sprite* marker = nullptr;
    Sprite* creamBlob = nullptr;
    bool treated = false;  // By the present tool.
  };

  void build();
  void startPlucker();
  void dragPlucker();
  void startSpray();
  void dragSpray();
  void tapSpot();
  void startCream();
  void dragCream();
  void releaseTool();

  Numbered<Spot, 3> spots;

 private:
  void showOpenMarkers();
  int openSpotUnder(const Sprite* probe) const;
  // Marks the spot, and tells whether the tool is done; the spots then open again for the next tool.
  bool treat(int spot);
  Action fadeSlot(const std::string& slot, float alpha);
  void Pluker_tool(int spot);
  void Sprey_tool(int spot);
  void Cream_tool(int spot);

  Sprite* leaves = nullptr;
  ParticleSystem* sprayParticle = nullptr;
};

}  // namespace quillmere::fairy
