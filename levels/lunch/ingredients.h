// The tray below the blender: its fruit, milk and sugar are carried to the jar and poured in, in that order.
#pragma once

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

class Ingredients : public Activity<LunchView> {
 public:
  using Activity::Activity;

  struct Ingredient {
    Sprite* thumb = nullptr;
    Sprite* tool = nullptr;  // Stands in for the thumbnail while it is carried.
  };

  void build();
  void setFlavour(int flavour);
  void slideTray(Vec2 offset, float wait = 0);
  Action hint();
  void pick();
  void Tool6_Action();  // The fruit is dragged.
  void Tool7_Action();  // The milk is dragged.
  void Tool8_Action();  // The sugar is dragged.
  void release();

  const Ingredient& due() const { return onTray[dueNumber]; }

 private:
  bool carryToJar();
  void pour(const std::string& emptyThumb);

  Sprite* ingredientTray = nullptr;
  Numbered<Ingredient, 3> onTray;
  int dueNumber = 1;
  Sprite* bowlThumb = nullptr;
  Sprite* bowlToolFruit = nullptr;
  Numbered<ParticleSystem*, 3> fruitPourParticles;  // One for each flavour.
  ParticleSystem* milkParticle = nullptr;
  ParticleSystem* sugarParticle = nullptr;
  Sprite* jarFrontCopy = nullptr;  // In front of the streams, so that they fall into the jar.
};

}  // namespace quillmere::lunch
