// The upright bar that fills while a child rubs, stirs or pours.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "engine/nodes/sprite.h"

namespace quillmere {

// The sprite itself is the bar's frame.
class ProgressPanel : public Sprite {
 public:
  static ProgressPanel* addTo(Node& scene, Vec2 position, const NodeSetup& setup = {});
  explicit ProgressPanel(const std::string& frame = "Progress_bar_2.png",
                         const std::string& bar = "Progress_bar_1.png");

  float percentage() const { return progressBar->percentage(); }
  void setPercentage(float percentage) { progressBar->setPercentage(percentage); }
  void fill(double percent);

  // Slides 500 to the right, unless it is in already.
  void ProgressPanel_Come(float wait = 0, Ease ease = Ease::BackOut);
  // Slides back and empties, unless it is out already.
  void ProgressPanel_Go(float wait = 0, Ease ease = Ease::BackIn);

  ProgressBar* const progressBar;

 private:
  bool in = false;
};

}  // namespace quillmere
