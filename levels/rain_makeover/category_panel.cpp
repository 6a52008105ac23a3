/*
 * Lets the player open a category of items, choose from it and close it again, and shows a done
 * button for the phase once each offered category has been used. tap() sorts a touch and tells its
 * caller what was hit; a chosen item is only reported, not applied here, and offerDone() is the
 * separate call that brings up the done buttons. bringInButtons() has to come first, since the
 * group it stores is what sendAwayButtons() and allUsed() go by.
 */
#include "levels/rain_makeover/category_panel.h"

#include <utility>

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr NumberedName kItemPictures[] = {"QOX_Panel_Lipstick_p_%d.png", "QOX_Panel_Eyelash_p_%d.png",
                                          "QOX_Panel_Blush_p_%d.png",    "QOX_Shoes_p_%d.png",
                                          "QOX_Pencil_p_%d.png",         "QOX_Solid_color_p_%d.png",
                                          "QOX_Pattern_p_%d.png",        "QOX_Raincoat_p_%d.png"};

constexpr Numbered<float, 7> kButtonX{{229, 377, 526, 169, 298, 420, 544}};
constexpr float kButtonY = 198;

Cascade popIn(float after, float scale) {
  return {.after = after,
          .gap = 0.2f,
          .motion = spawn(scaleTo(0.3f, scale, Ease::BackOut), sound("Entry_SFX.mp3"))};
}

ItemPanelOptions panelOptions() {
  const std::vector<Vec2> itemSlots{{165, 74}, {266, 74}, {367, 74}, {468, 74}, {569, 74}};
  return {
      .slots = itemSlots,
      .next = {"QOX_Next_btn.png", {704, 69}},
      .previous = {"QOX_Previous_btn.png", {65, 69}},
      .turn = pageTurn(1, 0.4f),
      .locks = {
          {.picture = "QOX_video_ad.png", .offset = {5, -2}, .scaleAfterTurn = 0.7f, .countsRewards = true}}};
}

}  // namespace

ItemCategory itemsOf(Category category) {
  return {.thumbnail = kItemPictures[category - 1],
          .key = format("QOX_ThumbButtons%d", category),
          .items = category == kShoeStyle ? kShoeStyles.last : kChoices.last};
}

PanelOpening panelOpening(float scale, float arrowAfter) {
  return {.come = popIn(0.4f, scale), .arrowAfter = arrowAfter};
}

PageTurn pageTurn(float scale, float arrowHidesAfter) {
  return {.sound = "arrow_tap.mp3",
          .come = popIn(0.2f, scale),
          .arrowPress = sequence(fadeTo(0.2f, 150), fadeIn(0.2f)),
          .arrowHidesAfter = arrowHidesAfter};
}

// The check runs when its delay is over, so it sees the used categories as they are then.
// phaseDoneButton gets its sprite only in build(), which must come before the first check.
CategoryPanel::CategoryPanel(GirlMakeup& owner)
    : Activity(owner), checkdone(owner, [this] { phaseDoneButton->setVisible(allUsed()); }) {}

void CategoryPanel::build() {
  for (int category : categoryButtons.numbers())
    categoryButtons[category] = scene.addSprite(format("QOX_MakeupBtn_%d.png", category),
                                                {kButtonX[category], kButtonY}, {.scale = 0});
  itemPanel = scene.addSprite("QOX_Panel.png", {384, 75});
  itemPanel->setScale({0, 1});  // The first time, it unrolls sideways.
  items = scene.addChild(std::make_unique<ItemPanel>(panelOptions(), scene.adPopup));
  panelDoneButton = scene.addSprite("QOX_done_btn.png", {621, 170}, {.visible = false});
  phaseDoneButton = scene.addSprite("QOX_done_btn.png", {673, 803}, {.visible = false});
}

void CategoryPanel::bringInButtons(Numbers categories, float wait, float firstTakes) {
  offered = categories;
  // The buttons start together and finish one after another: with firstTakes at 0.5, the first
  // three take 0.5, 0.9 and 1.3 s to grow.
  for (int category : offered)
    categoryButtons[category]->run(
        delay(wait), scaleTo(firstTakes + 0.4f * (category - offered.first), 1, Ease::ElasticIn),
        repeat(2, jumpBy(0.2f, {}, 20)));
}

void CategoryPanel::sendAwayButtons(float secondsEach) {
  // The + 1 gives the first button a time above zero: at 0.2 s each, the first three take 0.2, 0.4
  // and 0.6 s.
  for (int category : offered)
    categoryButtons[category]->run(scaleTo(secondsEach * (category - offered.first + 1), 0, Ease::ElasticIn));
}

CategoryPanel::Tap CategoryPanel::tap(float openingLocksFor) {
  const Vec2 point = scene.touchPoint;
  const auto hit = [point](const Sprite* button) { return button->visible() && button->contains(point); };

  // find() gives 0 when no button is hit, which is not a category number.
  if (const int category = categoryButtons.find(hit)) {
    openCategory(static_cast<Category>(category));
    scene.lockFor(openingLocksFor);
    return {Tap::On::Category};
  }
  if (const int item = items->itemAt(point)) return choose(item);
  if (items->turnPageAt(point)) {
    scene.lockFor(1.3f);
    return {Tap::On::Arrow};
  }
  if (hit(panelDoneButton)) {
    closePanel();
    scene.lockFor(0.5f);
    return {Tap::On::PanelDone};
  }
  if (hit(phaseDoneButton)) {
    // A check that is still pending would bring the button back.
    checkdone.cancel();
    phaseDoneButton->setVisible(false);
    closePanel();
    return {Tap::On::PhaseDone};
  }
  return {};
}

void CategoryPanel::openCategory(Category category) {
  scene.Hand_Stop();
  itemCategory = category;
  // A change of category with the panel open leaves the panel as it is; only a closed one is
  // scaled up.
  if (!std::exchange(panelOpen, true)) itemPanel->run(scaleTo(0.4f, 1, Ease::BackOut));
  // Opening a category takes the button back until offerDone() is called again.
  panelDoneButton->setVisible(false);
  items->open(itemsOf(category), panelOpening(1, 1.2f));
}

CategoryPanel::Tap CategoryPanel::choose(int item) {
  if (items->locked(item)) {
    scene.adPopup->open();
    // An empty Tap reports nothing chosen, and the category does not count as used.
    return {};
  }
  scene.Hand_Stop();
  categoryUsed[itemCategory] = true;
  scene.lockFor(0.3f);
  return {Tap::On::Item, item};
}

void CategoryPanel::offerDone() {
  panelDoneButton->setVisible(true);
  checkdone.after(0.3f);
}

void CategoryPanel::closePanel() {
  panelOpen = false;
  panelDoneButton->setVisible(false);
  items->hideArrows();
  items->Next_Move();
  itemPanel->run(delay(0.1f), scaleTo(0.4f, 0, Ease::BackOut));
}

bool CategoryPanel::allUsed() const {
  // Only the offered group is tested, so categories outside it don't hold the button back; an
  // empty group counts as used up.
  for (int category : offered)
    if (!categoryUsed[category]) return false;
  return true;
}

}  // namespace quillmere::rain_makeover
