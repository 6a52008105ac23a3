// The smoothie: it is poured from the jar into a glass, which then gets its toffee, its lid and its straw.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Smoothie : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void setFlavour(int flavour);
  void bringInGlass();
  void reopenJar();
  void pickJar();
  void Tool9_Action();  // The jar is dragged.
  void releaseJar();

  // The finished glass on the table, and those of its children that change at the meal.
  Sprite* servingGlass = nullptr;
  Sprite* servingGlassShadow = nullptr;
  ProgressBar* servingGlassFill = nullptr;
  Sprite* servingGlassToffee = nullptr;

 private:
  void buildGlass();
  void buildServingGlass();
  std::vector<Node*> standingJar() const;
  Action jarHint();
  void garnish();
  void serve();

  Sprite* glassBack = nullptr;  // The rest of the glass, but for its lid, are its children.
  Numbered<ParticleSystem*, 3> glassPourParticles;  // One for each flavour.
  ProgressBar* glassFill = nullptr;
  Sprite* glassToffee = nullptr;
  Sprite* glassLid = nullptr;
  ParticleSystem* toffeeParticle = nullptr;
  Sprite* pourJar = nullptr;  // Stands in for the blender's jar while it is carried.
  Sprite* pourJarLiquid = nullptr;
};

}  // namespace quillmere::lunch
