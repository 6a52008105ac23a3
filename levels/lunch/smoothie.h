// The smoothie: it is poured from the jar into a glass, which then gets its toffee, its lid and its straw.
#pragma once

#include <vector>

#include "toolkit/play_scene.h"

namespace quillmere::lunch {

class LunchView;

// The sprite itself is the back of the glass.
class Glass : public Sprite {
 public:
  explicit Glass(const std::string& shadowPicture);
  void setFlavour(int flavour);

  Sprite* const shadow;
  ProgressBar* const fill;
  Sprite* const toffee;
};

class Smoothie : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void build();
  void bringInGlass();
  void reopenJar();
  void pickJar();
  void dragJar();
  void releaseJar();

  Glass* servingGlass = nullptr;  // The finished one, on the table.

 private:
  std::vector<Node*> standingJar() const;
  Action jarHint();
  void garnish();
  void serve();

  Glass* glass = nullptr;
  Sprite* glassLid = nullptr;
  Sprite* pourJar = nullptr;  // Stands in for the blender's jar while it is carried.
  Sprite* pourJarLiquid = nullptr;
};

}  // namespace quillmere::lunch
