/*
 * Lets the player lay the table from a panel, one category at a time. The offered button opens the
 * panel, an item tapped there flies to its place on the table, and Done closes the panel and
 * either offers the glasses or ends the level. The step stays Decorate until that end, so offered
 * and decoCategory tell how far it has come. Each tap that is taken shuts the lock, and a timer or
 * the closing of the watch pop-up opens it again, except at the end of the level.
 */
#include "levels/surprise/decoration.h"

#include <utility>

#include "levels/surprise/cleaning_decoration_view.h"

namespace quillmere::surprise {
namespace {

struct Choices {
  Vec2 button;
  ItemCategory items;
  NumberedName onTable;
  Vec2 place;
};

constexpr int kItemCount = 7;
const Numbered<Choices, 2> kCategories{{
    {.button = {304, 65},
     .items = {"Cover_Thumb_%d_bdcvjexo.png", "Table_Key", kItemCount},
     .onTable = "Cover_Use_%d_bdcvjexo.png",
     .place = {385.02f, 208.79f}},
    {.button = {464, 65},
     .items = {"Glass_Thumb_%d_bdcvjexo.png", "Candle_Key", kItemCount},
     .onTable = "Glass_Use_%d_bdcvjexo.png",
     .place = {626.69f, 404.53f}},
}};
constexpr NumberedName kCategoryButton = "Cover_Thumb_bdcvjexo_%d.png";
constexpr Vec2 kHandOnButton{25, -20};
constexpr float kFlight = 0.7f;  // Seconds from the panel to the table.

Action popTo(float scale) { return spawn(scaleTo(0.3f, scale), sound("YOZ_Entry_SFX.mp3")); }
Cascade popIn() { return {.after = 1.2f, .gap = 0.2f, .motion = popTo(1)}; }
Cascade popOut(float after) { return {.after = after, .gap = 0.2f, .lastFirst = true, .motion = popTo(0)}; }
PanelOpening opening() { return {.come = popIn(), .arrowAfter = 2}; }

ItemPanelOptions panelOptions() {
  return {.slots = {{219.14f, 68.32f}, {326.66f, 67.55f}, {447.49f, 67.55f}, {548.86f, 68.32f}},
          .perPage = 4,
          .next = {"right_bdcvjexo.png", {684, 70}},
          .previous = {"Left_bdcvjexo.png", {84, 70}},
          .turn = {.sound = "Button_Scale.mp3", .leave = popOut(0.2f), .come = popIn()},
          .turnBack = {{.sound = "Button_Scale.mp3", .leave = popOut(0), .come = popIn()}},
          .locks = {{.picture = "Video_ad_select.png", .offset = {65, 20}, .from = {0, 0}, .scale = 0.7f}}};
}

WatchPopupOptions popupOptions() {
  return {.veil = "BG_Pop_bdcvjexo.png",
          .card = "Watch_ad_popup.png",
          .watch = {"Watch_ad_btn.png", {384, 370}, "button_touch123k.mp3"},
          .close = {"Ad_close_btn.png", {613, 685}, "button_sound.mp3"},
          .startScale = 1};
}

}  // namespace

void Decoration::build() {
  for (int n : kCategories.numbers()) {
    applied[n] = scene.addChild(std::make_unique<Sprite>(), kCategories[n].place);
    // Waits 1000 below its place, the first button at y = 65 - 1000 = -935, until offer slides it
    // up.
    categoryButtons[n] =
        scene.addSprite(kCategoryButton(n), kCategories[n].button - kPanelRise, {.z = kPanelZ});
  }
  flyingItem = scene.addChild(std::make_unique<Sprite>());

  watchPopup = addWatchPopup(scene, *scene.busyAnchor, popupOptions());
  // tap shut the lock before it opened the pop-up, and closing the pop-up opens it again.
  watchPopup->onClosed = [this] { scene.touchmanage.after(0.5f); };
  itemPanel = scene.addSprite("Panal_bdcvjexo.png", kPanelPlace - kPanelRise, {.z = kPanelZ});
  items = scene.addChild(std::make_unique<ItemPanel>(panelOptions(), watchPopup), kPanelZ);
  doneButton = scene.addSprite("Done_btn.png", {567.3f, 188.83f}, {.z = kPanelZ, .visible = false});
}

void Decoration::start() {
  scene.stepNo = Step::Decorate;
  offer(kCovers);
  scene.ToolCome([this] { showHint(); });
}

// Both buttons rise, though only the offered one answers a tap.
void Decoration::offer(Category category) {
  offered = category;
  for (Sprite* button : categoryButtons) button->run(slideBy(kPanelRise));
}

void Decoration::showHint() { scene.OneWayHand({kCategories[offered].button + kHandOnButton}); }

// offered is kNone while the panel is up, so a button and an item never compete for the same tap.
// A tap that hits nothing leaves the lock open.
void Decoration::tap() {
  const Vec2 point = scene.touchPoint;
  if (offered != kNone && categoryButtons[offered]->contains(point)) return openCategory();
  if (doneButton->visible() && doneButton->contains(point)) return closeCategory();
  if (items->turnPageAt(point)) return awaitPage();
  if (const int decoItem = items->itemAt(point)) {
    scene.touchLock = true;
    items->locked(decoItem) ? watchPopup->open() : choose(decoItem);
  }
}

void Decoration::openCategory() {
  scene.takeTouch(Step::Decorate);
  // Clearing offered keeps the button from opening the panel twice; decoCategory keeps the
  // category for choose, All_Change and closeCategory.
  decoCategory = std::exchange(offered, kNone);
  for (Sprite* button : categoryButtons) button->run(delay(0.5f), slideBy(-kPanelRise));
  itemPanel->run(delay(0.5f), slideWithSound(kPanelRise));
  items->open(kCategories[decoCategory].items, opening());
  scene.touchmanage.after(3.3f);
}

// Done is out of reach while the page turns. It returns at 2.5 seconds, just before the lock opens
// at 2.6.
void Decoration::awaitPage() {
  scene.touchLock = true;
  doneButton->setVisible(false);
  doneButton->run(delay(2.5f), show());
  scene.touchmanage.after(2.6f);
}

// Stars and item leave the thumb together and take 0.7 seconds to the table. Done shows as they
// land, and the lock, which tap has shut, opens at 1 second. The player may then choose again or
// tap Done.
void Decoration::choose(int item) {
  const Choices& category = kCategories[decoCategory];
  const Vec2 from = items->thumb(item)->position();
  const std::string chosen = category.onTable(item);
  playSound("starTouch.mp3");

  ParticleSystem* stars = scene.addParticles("doneParticles1.plist", from, {.z = kBurstZ});
  // The stars would not end by themselves, so they are stopped on arrival.
  stars->setDuration(kEndless);
  stars->run(moveTo(kFlight, category.place), hide(), [stars] { stars->stop(); });

  flyingItem->setPicture(chosen);
  flyingItem->setPosition(from);
  flyingItem->setScale(0);
  flyingItem->run(show(), spawn(moveTo(kFlight, category.place), scaleTo(kFlight, 1)), hide(),
                  [this, chosen] { All_Change(chosen); });
  doneButton->run(delay(kFlight), show());
  scene.touchmanage.after(1);
}

// Called just as flyingItem hides at the same place, so the item seems to stay where it landed.
// The picture replaces any earlier choice in its category.
void Decoration::All_Change(const std::string& picture) {
  applied[decoCategory]->setPicture(picture);
  scene.addParticles("Gen_Par.plist", kCategories[decoCategory].place, {.z = kBurstZ});
  playSound("coloring_selected.mp3");
  scene.Appriciation_Sound();
}

void Decoration::closeCategory() {
  scene.touchLock = true;
  doneButton->setVisible(false);
  items->hideArrows();
  items->sendAway(0, popOut(0.4f));
  items->sendAway(1, popOut(0.8f));
  itemPanel->run(delay(2), slideWithSound(-kPanelRise), [this] {
    // After the glasses nothing opens the lock again; after the covers the second round begins
    // with the same two buttons.
    if (decoCategory == kGlasses) return ViewEndParticle();
    offer(kGlasses);
    showHint();
    scene.touchmanage.after(0.2f);
  });
}

void Decoration::ViewEndParticle() {
  scene.stepNo = Step::Finished;
  scene.addParticles("paperparticle.plist", {384, 1024}, {.z = 100});
  playSound("cheer.mp3");
  Coin_Boy_CleaningDecoration_View->Enter_Next_Btn();
}

}  // namespace quillmere::surprise
