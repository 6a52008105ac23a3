/*
 * Shows ingredients page by page and lets the child carry them into a vessel until the done button
 * is tapped. offerAfter() opens the touch, choose() finds what was hit, and turning a page or
 * adding an ingredient leads back to offerAfter(). A thumbnail's visibility tells whether its page
 * is showing, and its opacity whether it has been added, so neither may be used for the other.
 * addPieces() and addPanel() have to run before start().
 */
#include "levels/cooking/picker.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

constexpr Vec2 kRise{0, 500};
constexpr float kRowY = 80;
// The thumbnail of an ingredient that is in the dish. It stays out of sight however the pages are turned.
constexpr Opacity kAdded = 0;
constexpr const char* kPageSound = "Panel Entry.mp3";

}  // namespace

void Picker::addPieces(NumberedName picture) {
  for (int i : pieces.numbers()) pieces[i] = scene.addSprite(picture(i), kOutOfSight, kHidden);
}

void Picker::addPanel(NumberedName thumbPicture, float scale) {
  thumbScale = scale;
  // Waits 500 below its row, at y -420, for start() to raise it.
  panel = scene.addSprite("FMV_panel_vages.png", Vec2{384, kRowY} - kRise);
  pickerNextButton = scene.addSprite("FMV_btn_next.png", {720, kRowY}, kHidden);
  pickerPreviousButton = scene.addSprite("FMV_btn_previous.png", {48, kRowY}, kHidden);
  pickerDoneButton = scene.addSprite("FMV_done_btn.png", {665, 148}, kHidden);
  // The pages share five places: ingredient 7 has (7 - 1) % 5 = 1 and stands at x 290, just where
  // 2 and 12 do.
  for (int i : thumbs.numbers())
    thumbs[i] = scene.addSprite(thumbPicture(i), {190 + 100.0f * ((i - 1) % kPageSize), kRowY});
  hideThumbs();
}

void Picker::start(Vessel into) {
  vessel = std::move(into);
  ToolCome({panel}, kRise);
  showThumbs(1);
  pickerNextButton->run(delay(1), sound(kPageSound), delay(0.4f), show());
  offerAfter(1.5f);
}

bool Picker::isAdded(int number) const { return thumbs[number]->opacity() == kAdded; }

void Picker::offerAfter(float wait) {
  // The hint is worked out when the wait is over, since isFree() needs the thumbnails to be
  // showing by then. It points at the first free one; on a page with none left the touch is opened
  // without a hint, and the buttons still work.
  scene.run(delay(wait), [this] {
    Offer offer{.onTouch = [this] { choose(); }};
    for (int i : thumbs.numbers())
      if (!offer.hint && isFree(i)) offer.hint = {thumbs[i]->position() + Vec2{25, -20}, vessel.hint};
    scene.open(std::move(offer));
  });
}

void Picker::choose() {
  if (tapped(pickerNextButton)) return turnPage(1);
  if (tapped(pickerPreviousButton)) return turnPage(-1);
  if (tapped(pickerDoneButton)) return finish();
  for (int i : thumbs.numbers())
    if (isFree(i) && tapped(thumbs[i])) return take(i);
}

bool Picker::tapped(const Sprite* button) {
  // A hidden button keeps its place on the screen, so visibility has to be tested as well. This is
  // also what keeps `page` within 0 to 2, as turnPage() has no check of its own.
  if (!button->visible() || !button->contains(scene.touchPoint)) return false;
  scene.acceptTouch();
  return true;
}

void Picker::turnPage(int by) {
  page += by;
  playSound(kPageSound);
  pickerPreviousButton->setVisible(page > 0);
  pickerNextButton->setVisible(page < kLastPage);
  hideThumbs();
  showThumbs(0);
  offerAfter(0.6f);
}

void Picker::hideThumbs() {
  // The scale goes to 0 as well, so that the thumbnails can grow from nothing when their page
  // comes back.
  for (Sprite* thumb : thumbs) {
    thumb->setVisible(false);
    thumb->setScale(0);
  }
}

// The last of the five starts 0.4 seconds after the first and takes 0.1, so the page is complete
// at `wait` + 0.5. The waits given to offerAfter(), 1.5 in start() and 0.6 in turnPage(), allow
// for that.
void Picker::showThumbs(float wait) {
  for (int slot = 0; slot < kPageSize; ++slot) {
    // Numbers start at 1: the last slot of the last page gives 2 * 5 + 4 + 1 = 15.
    thumbs[page * kPageSize + slot + 1]->run(
        delay(wait + 0.1f * slot), show(),
        spawn(scaleTo(0.1f, thumbScale, Ease::BackOut), rotateBy(0.1f, 1), jumpBy(0.1f, {}, 5)));
  }
}

void Picker::take(int number) {
  scene.pickUp({.item = thumbs[number],
                .tool = pieces[number],
                .grip = {0, 50},
                .target = vessel.opening,
                .onDrop = [this, number] { add(number); }});
}

// Marking the thumbnail comes before the next offer, whose hint and touches pass over what is
// already added.
void Picker::add(int number) {
  thumbs[number]->setOpacity(kAdded);
  ++doneCount;
  vessel.onAdded(number);
  pickerDoneButton->setVisible(doneCount >= kFewest);
  offerAfter(0.8f);
}

void Picker::finish() {
  // The buttons and thumbnails are not children of the panel and would stay behind when it slides
  // down, so they are hidden first.
  for (Sprite* button : {pickerDoneButton, pickerNextButton, pickerPreviousButton}) button->setVisible(false);
  hideThumbs();
  scene.run(
      delay(0.1f), scene.praiseAt(vessel.body->position()), [this] { ToolOut({panel}, -kRise); },
      delay(kSlideSeconds), vessel.next);
}

}  // namespace quillmere::cooking
