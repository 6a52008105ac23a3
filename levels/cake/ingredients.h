// The ingredients that are tipped into the bowl: baking powder, butter, milk, salt, sugar and vanilla.
#pragma once

#include <map>

#include "levels/cake/phase.h"
#include "levels/cake/prop.h"

namespace quillmere::cake {

class Ingredients : public Activity<CakeMakingView> {
 public:
  using Activity::Activity;

  void build();
  void bringIn(Phase phase);

  // It comes back with the eggs.
  Sprite* butterPlate() const { return tools.at(Phase::Butter).prop.sprite; }

 private:
  struct Tool {
    Prop prop;
    ParticleSystem* stream = nullptr;
  };

  void addButters();
  void pour(Phase phase);
  void leaveTrace(Phase phase);
  void tumbleButters();

  std::map<Phase, Tool> tools;
  Numbered<Sprite*, 3> plateButters, flyingButters;
};

}  // namespace quillmere::cake
