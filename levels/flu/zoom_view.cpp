/*
 * Alternates torch and laser over two nostrils. The torch marks a nostril as looked into and opens
 * the magnified layer, with the laser offered as the follow-up. When the laser is done, the
 * matching slots on the boy are hidden and the layer closes, either to offer the torch again or to
 * go on to the tweezers. Progress is kept in opacities: kFilledUp on a nostril marker means
 * visited, kWornDown on a magnified germ means cleared.
 */
#include "levels/flu/zoom_view.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

constexpr Numbered<Vec2, 3> kGerms{{{368, 637}, {549, 476}, {322, 368}}};

constexpr Rubbing kLasering{.hold = {.body = {0, 80}, .tip = {0, 255}},
                            .step = -1,
                            .barStep = 0.13603333333333334,
                            .sound = "laser2.mp3",
                            .throttle = 0.81f};

}  // namespace

void ZoomView::build() {
  zoomVeil = scene.addSprite("WYMU_transperent.png", kScreenCentre, {.opacity = 0});
  zoomLayer = scene.addLayer({.scale = 0});
  zoomLayer->setPosition(parkPos);
  zoomNose = zoomLayer->addSprite("QMFM_Nose_1.png", kScreenCentre);
  for (int germ : zoomGerms.numbers())
    zoomGerms[germ] = zoomLayer->addSprite(format("QMFM_Liqwid_%d.png", germ), kGerms[germ]);
}

void ZoomView::open(float wait, Action then) {
  zoomVeil->run(delay(wait), fadeIn(0.5f));
  // The layer is put at the origin before it grows, so that its coordinates match the scene's
  // while the laser works in it.
  zoomLayer->run(delay(wait), place({0, 0}), sound("Dravo_zoom_in_sfx.mp3"), scaleTo(0.5f, 1, Ease::BackOut),
                 std::move(then));
}

void ZoomView::close(float wait, Action then) {
  zoomVeil->run(delay(wait), fadeOut(0.5f));
  // Here the order is reversed: the layer shrinks first and is parked after that, and only then
  // does the follow-up run.
  zoomLayer->run(delay(wait), sound("Dravo_zoom_out_sfx.mp3"), scaleTo(0.5f, 0, Ease::BackIn), place(parkPos),
                 std::move(then));
}

// This runs as part of the follow-up to close(), when the layer is already shrunk and parked, so
// the swap is not seen. Restoring the opacity makes the same three germs targets again.
void ZoomView::showSecondNostril() {
  zoomNose->setPicture("QMFM_Nose_2.png");
  for (Sprite* germ : zoomGerms) germ->setOpacity(kFilledUp);
}

TorchTool::TorchTool(FluView& owner) : MedicalTool(owner, {.body = {0, 110}, .tip = {0, 110}}) {}

std::vector<MedicalTool::Target> TorchTool::openTargets() const {
  return unfinished(scene.nostrilMarkers, kFilledUp);
}

void TorchTool::drag() {
  const std::optional<Target> nostril = reach(carry());
  if (!nostril) return;
  // The nostril is marked before the zoom opens, because the laser's later steps read these marks
  // to tell which nostrils have been visited.
  nostril->sprite->setOpacity(kFilledUp);
  scene.toolInUse->run(hopTo({332, 383}), place(parkPos), [this] { scene.tray.putBack(kTorch); });
  scene.zoom.open(0.5f, scene.offer(kLaser));
}

LeaserTool::LeaserTool(FluView& owner) : RubbingTool(owner, kLasering) {}

void LeaserTool::build() {
  addParticle("LesarParticleV4.plist", {50, 175}, -1);
  particle->setGrouped(true);
}

std::vector<MedicalTool::Target> LeaserTool::openTargets() const {
  return unfinished(scene.zoom.zoomGerms, kWornDown);
}

// The child may have looked into either nostril first.
void LeaserTool::onComplete() {
  // The tests are independent. In the second round both hold, and the first nostril's slots are
  // simply hidden again.
  if (scene.nostrilMarkers[1]->opacity() == kFilledUp)
    scene.boySkeleton->hideSlots({"Red_Dots_1", "Red_Dots_2", "Yellow_Dust_1", "Yellow_Dust_2"});
  if (scene.nostrilMarkers[2]->opacity() == kFilledUp)
    scene.boySkeleton->hideSlots(
        {"Red_Dots_3", "Red_Dots_4", "Red_Dots_5", "Yellow_Dust_3", "Yellow_Dust_4"});
}

void LeaserTool::openNextStage() {
  // No nostril left for the torch means that the second one has just been cleared.
  scene.ToolOut(scene.torch.openTargets().empty() ? Closing::LastZoom : Closing::FirstZoom, 0.3f);
}

}  // namespace quillmere::flu
