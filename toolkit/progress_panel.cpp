/*
 * Slides a progress bar into view, fills it by small steps, and slides it out again. The `in` flag
 * pairs the two slides, which are relative moves, so the panel must be placed at its waiting
 * position, 500 left of where it is to stand.
 */
#include "toolkit/progress_panel.h"

#include <utility>

namespace quillmere {
namespace {

constexpr Vec2 kSlide{500, 0};
constexpr Vec2 kFromTheBottom{1, 0}, kInHeightOnly{0, 1};

}  // namespace

ProgressPanel* ProgressPanel::addTo(Node& scene, Vec2 position, const NodeSetup& setup) {
  return scene.addChild(std::make_unique<ProgressPanel>(), position, setup);
}

ProgressPanel::ProgressPanel(const std::string& frame, const std::string& bar)
    : Sprite(frame),
      progressBar(
          addChild(std::make_unique<ProgressBar>(bar, kFromTheBottom, kInHeightOnly), size().centre())) {}

void ProgressPanel::fill(double percent) { setPercentage(static_cast<float>(percentage() + percent)); }

void ProgressPanel::ProgressPanel_Come(float wait, Ease ease) {
  // The flag changes at the call, not on arrival, so a repeated call during the wait cannot move
  // the panel a second 500.
  if (std::exchange(in, true)) return;
  run(delay(wait), moveBy(0.3f, kSlide, ease));
}

void ProgressPanel::ProgressPanel_Go(float wait, Ease ease) {
  if (!std::exchange(in, false)) return;
  // Emptied after the slide, so the child does not see the bar drop.
  run(delay(wait), moveBy(0.3f, -kSlide, ease), [this] { setPercentage(0); });
}

}  // namespace quillmere
