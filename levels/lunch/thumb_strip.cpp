/*
 * Sets up the shared item panel for the lunch, with thumbnails that spin and a backdrop of its
 * own, and adds the sounds and touch locks timed to them.
 */
#include "levels/lunch/thumb_strip.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

ItemPanelOptions optionsFor(const ThumbStrip::Layout& layout) {
  ItemPanelOptions options{.slots = layout.slots,
                           .next = {"QOX_Next_btn.png", {704.171f, 97.589f}},
                           .previous = {"QOX_Previous_btn.png", {65.059f, 97.589f}},
                           .turn = {.sound = "button_touch.mp3",
                                    .leave = {.motion = spinOut()},
                                    .come = {.after = 0.5f, .motion = spinIn()}}};
  if (layout.watchPopup) options.locks = {.picture = "Video_ad_select.png"};
  return options;
}

}  // namespace

ThumbStrip* ThumbStrip::addTo(LunchView& scene, const Layout& layout) {
  return scene.addChild(std::make_unique<ThumbStrip>(scene, layout));
}

ThumbStrip::ThumbStrip(LunchView& scene, const Layout& layout)
    : ItemPanel(optionsFor(layout), layout.watchPopup),
      thumbPanel(addSprite("LunchV_menu_popup_penal.png", Vec2{384, layout.height} + kDown, {.z = -1})),
      scene(scene) {}

void ThumbStrip::offer(const ItemCategory& offered, PanelOpening opening) {
  // Whatever the caller put into these two fields is replaced; the other fields pass through.
  opening.come = {.after = 1, .motion = spinIn()};
  opening.arrowAfter = 1.5f;
  hideArrows();
  open(offered, opening);
  scene.busyAnchor->run(delay(1), sound("scale_up.mp3"));
}

void ThumbStrip::tapArrows() {
  if (!turnPageAt(scene.touchPoint)) return;
  // The old thumbnails take 0.5 s to spin out and the new ones come after that, so the sound goes
  // with them, and the lock of 1.1 s outlasts both halves.
  scene.busyAnchor->run(delay(0.5f), sound("scale_up.mp3"));
  scene.lockFor(1.1f);
}

void ThumbStrip::sink() {
  hideArrows();
  // The strip itself moves, and its backdrop and thumbnails with it.
  run(slideWithSound(kDown));
}

}  // namespace quillmere::lunch
