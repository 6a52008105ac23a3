/*
 * Lets the child decorate a menu card in a pop-up and then puts a picture of it on the card on the
 * table. After the table card and the side panel item have been tapped, tap() handles the presses
 * of the whole decorating step. A category fills the strip of thumbnails, and a chosen thumbnail
 * flies to the card, which changes when the flight ends. `openCategory` and `selectedItem` carry
 * the choice across that delay, so touches stay locked until it is over. finish() takes the
 * picture while the pop-up is still open, and closes it afterwards.
 */
#include "levels/lunch/menu_card.h"

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {
namespace {

constexpr Vec2 kCardPlace{384, 588};
// The flight and the delay before the card changes both use this, so that the change falls on the
// landing.
constexpr float kFlight = 0.7f;  // Of a chosen item, from its thumbnail to the card.

// The 0 before `%d` is part of the name: item 7 gives 07, but item 10 would give 010.
constexpr NumberedName kBacks = "LunchV_menu_colour_use_back_0%d.png",
                       kTops = "LunchV_menu_colour_use_up_0%d.png",
                       kPatterns = "LunchV_menu_pattern_use_0%d.png",
                       kStickers = "LunchV_sticker_use_0%d.png";

constexpr Numbered<float, 3> kIconColumns{{247.907f, 384.348f, 519.382f}};
// Indexed by `Category`, like the icons and their columns: `kColour` is 1 and has the first row,
// while `kNoCategory`, 0, has none.
const Numbered<ItemCategory, 3> kCategories{{{"LunchV_colour_thumb_0%d.png", "Color"},
                                             {"LunchV_pattern_thumb_0%d.png", "Pattern"},
                                             {"LunchV_sticker_thumb_0%d.png", "Stiker"}}};

WatchPopupOptions watchPopupOptions() {
  return {.veil = "LunchV_menu_popup_black_page.png",
          .card = "Watch_ad_popup.png",
          .watch = {"Watch_ad_btn.png", {384, 350.273f}, "button_touch123k.mp3"},
          .close = {"Ad_close_btn.png", {603.028f, 686.512f}, "button_sound.mp3", 0.8f},
          .startScale = 1};
}

Action popIconTo(float scale) { return spawn(scaleTo(0.3f, scale), sound("YOZ_Entry_SFX.mp3")); }

}  // namespace

void MenuCard::buildTableCard() {
  // Starts `kRight` away from its place, and bringInTableCard() slides it in.
  tableCard = scene.addSprite(kBacks(1), Vec2{627.264f, 398.923f} + kRight, {.scale = 0.7f});
}

void MenuCard::buildPopUp() {
  menuPopup = scene.addBoardPopUp("LunchV_menu_popup.png", {384, 575.961f});
  largeCard = menuPopup->addLayer();
  largeCard->addSprite("LunchV_menu_shadow_popup.png", {445.585f, 346.81f});
  cardBack = largeCard->addSprite(kBacks(1), kCardPlace);
  cardTop = largeCard->addSprite(kTops(1), kCardPlace);
  // Added last of the card's layers, so the pattern lies over both colour pictures; it stays
  // hidden until one is chosen.
  cardPattern = largeCard->addSprite(kPatterns(1), kCardPlace, {.visible = false});

  for (int i : categoryIcons.numbers())
    categoryIcons[i] =
        scene.addSprite(format("LunchV_menu_icon_%d.png", i), {kIconColumns[i], 221.73f}, {.scale = 0});

  adPopup = addWatchPopup(scene, *scene.busyAnchor, watchPopupOptions());
  // tap() locks the scene before it opens this pop-up, so closing it must unlock the scene again.
  adPopup->onClosed = [this] { scene.touchLock = false; };
  const std::vector<Vec2> thumbSlots{
      {177.667f, 96.072f}, {279.003f, 96.072f}, {384.348f, 96.072f}, {486.94f, 96.072f}, {589.592f, 96.072f}};
  thumbs = ThumbStrip::addTo(scene, {.height = 94.901f, .slots = thumbSlots, .watchPopup = adPopup});
  menuDoneButton = scene.addDoneButton();
  flyingItem = scene.addChild(std::make_unique<Sprite>(), parkPos, {.visible = false});
  scene.stickers.build();
}

void MenuCard::bringInTableCard() {
  tableCard->run(slideWithSound(kLeft));
  // The empty offset puts the hand right on the card instead of `kHintOffset` away from it.
  scene.offerAfter(*scene.busyAnchor, 1, scene.tapHint(tableCard, {}));
}

void MenuCard::tapTableCard() {
  if (scene.acceptTap(tableCard, Step::OpenMenuCard)) scene.sidePanel.slideInOffering(kMenuCardItem);
}

void MenuCard::open() {
  if (!scene.acceptTap(scene.sidePanel.panelItems[kMenuCardItem], Step::Decorating)) return;
  menuPopup->run(popOpen());
  // The icons follow one another at 0.8, 1 and 1.2 s.
  for (int i : categoryIcons.numbers()) categoryIcons[i]->run(delay(0.6f + 0.2f * i), popIconTo(1));
  scene.touchmanage.after(1.1f);
}

void MenuCard::tap() {
  for (Category category : {kColour, kPattern, kSticker})
    if (scene.touched(categoryIcons[category])) chooseCategory(category);
  thumbs->tapArrows();
  // Item 0 means that no thumbnail was hit. A hit returns early, so the done button and the
  // stickers are tried only without one.
  if (const int item = thumbs->itemAt(scene.touchPoint)) {
    scene.touchLock = true;
    selectedItem = item;
    // A locked item opens the pop-up instead of being applied, and the lock set above stays until
    // that is closed.
    if (thumbs->locked(item)) return adPopup->open();
    chooseItem(thumbs->thumb(item)->position());
  }
  if (scene.touched(menuDoneButton)) finish();
  scene.stickers.pick();
}

void MenuCard::chooseCategory(Category category) {
  playSound("button_touch.mp3");
  // The panel rises with the first category only, so this test must come before `openCategory` is
  // overwritten.
  if (openCategory == kNoCategory) thumbs->thumbPanel->run(sound("MacroTool_Come.mp3"), moveBy(0.8f, kUp));
  openCategory = category;
  categoryIcons[category]->run(jelly());
  thumbs->offer(kCategories[category],
                {.leave = {.motion = spinOut()}, .picturesAfter = 1, .locksBlankFor = 0.2f});
  scene.lockFor(1.7f);
}

void MenuCard::chooseItem(Vec2 from) {
  menuDoneButton->setVisible(true);
  playSound("starTouch.mp3");
  ParticleSystem* pickSparkle = addStream(scene, "doneParticles.plist", from, 10);
  pickSparkle->restart();
  // A new sparkle is made for each choice, travels to the card and is then disposed of by
  // vanish().
  pickSparkle->run(moveTo(kFlight, kCardPlace), vanish(pickSparkle));

  if (openCategory == kColour) {
    // A colour sends no item through the air, just the sparkle. The function reads `selectedItem`
    // when it runs, 0.7 s from now.
    scene.run(delay(kFlight), [this] { BookChange(); });
  } else if (openCategory == kPattern) {
    flyToCard(kPatterns(selectedItem), from);
    scene.run(delay(kFlight), [this] { PatternChange(); });
  } else {
    flyToCard(kStickers(selectedItem), from);
    scene.run(delay(kFlight), [this] { scene.stickers.StikerMove(kStickers(selectedItem), kCardPlace); });
  }
  // Longer than the flight of 0.7 s, so no new choice can replace `selectedItem` or `flyingItem`
  // before the landing.
  scene.touchmanage.after(1);
}

void MenuCard::flyToCard(const std::string& picture, Vec2 from) {
  flyingItem->setPicture(picture);
  flyingItem->setPosition(from);
  flyingItem->setScale(0);
  // The one sprite serves every flight: it grows from 0 to full size on the way and hides on
  // landing, when the card itself takes the change.
  flyingItem->run(show(), spawn(moveTo(kFlight, kCardPlace), scaleTo(kFlight, 1)), hide());
}

void MenuCard::BookChange() {
  scene.randompart(kCardPlace);
  // Both pictures belong to one colour and must change together; a pattern chosen earlier stays as
  // it is.
  cardBack->setPicture(kBacks(selectedItem));
  cardTop->setPicture(kTops(selectedItem));
}

void MenuCard::PatternChange() {
  scene.randompart(kCardPlace);
  cardPattern->setVisible(true);
  cardPattern->setPicture(kPatterns(selectedItem));
}

void MenuCard::finish() {
  scene.hintHand->Tap_Sound();
  // This has to come before the closing chain, since the picture needs the card still open on the
  // screen.
  Visit();
  scene.sidePanel.tickOff(kMenuCardItem);
  menuDoneButton->setVisible(false);
  thumbs->sink();
  // close() starts at 1 s and waits another second before the pop-up shuts, so the table card has
  // its new picture by then; the next item is offered at 2.5 s.
  scene.busyAnchor->run(
      delay(1), [this] { close(); }, delay(1.5f), [this] { scene.sidePanel.offer(kFruitBowlItem, 0.6f); });
  // The done button does not go through acceptTap(), so lock and step are set by hand.
  scene.touchLock = true;
  scene.stepNo = Step::OpenFruitBowl;
}

// Only the card and its stickers belong in the picture: not even a burst that is still in the air.
void MenuCard::Visit() {
  std::vector<Node*> leftOut;
  // Two levels are searched, because the stickers' sheet hangs on the scene but the card hangs
  // inside the pop-up, whose other children must go as well.
  for (const auto& node : scene.children())
    if (node.get() != menuPopup && node.get() != scene.stickers.sheet) leftOut.push_back(node.get());
  for (const auto& node : menuPopup->children())
    if (node.get() != largeCard) leftOut.push_back(node.get());
  cardSnapshot.capture(scene, *Coin_LunchView, std::move(leftOut));
  scene.run(delay(1), [this] { Set_Draw_Pic(); });
}

void MenuCard::Set_Draw_Pic() { cardSnapshot.showOn(*tableCard); }

void MenuCard::close() {
  // The icons leave in reverse order: the third at 0.2 s, the second at 0.4 and the first at 0.6.
  for (int i : categoryIcons.numbers()) categoryIcons[i]->run(delay(0.8f - 0.2f * i), popIconTo(0));
  // The sheet is no child of the pop-up and would stay behind, so it shrinks by itself at the same
  // moment.
  scene.stickers.sheet->run(delay(1), scaleTo(0.5f, 0));
  menuPopup->run(delay(1), popShut());
}

}  // namespace quillmere::lunch
