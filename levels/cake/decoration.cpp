/*
 * Lets the child dress the cake: two category buttons fill a sliding item panel, and a chosen item
 * flies from there to the matching layer of the cake. Once build() has made the nodes, showCake()
 * reveals the cake and bringIn() raises the buttons; tap() then routes a touch to a button, a page
 * arrow, an item or the done button. decoCategory ties the panel's items to the layer they change.
 * While something moves, busyFor() holds the step at Busy and afterwards returns it to Decorate.
 */
#include "levels/cake/decoration.h"

#include <utility>

#include "levels/cake/cake_making_view.h"

namespace quillmere::cake {
namespace {

const Numbered<ItemCategory, 2> kCategories{
    {{"QMCM_PanelThumb_1_%d.png", "Cream"}, {"QMCM_PanelThumb_2_%d.png", "Topping"}}};
constexpr Numbered<Vec2, 2> kButtonPlaces{{{304, 210}, {464, 210}}};
constexpr Numbered<Vec2, 2> kLayerPlaces{{{375, 415}, {375, 455}}};
constexpr int kFirstDecoration = 5;  // What the cake wears until the child chooses.

std::string layerPicture(int category, int item) { return format("QMCM_PanelUse_%d_%d.png", category, item); }

// Lasts 0.4 s in all, the same as arrowHidesAfter below, so an arrow completes its press before it
// disappears.
Action press() { return sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1)); }

ItemPanelOptions panelOptions() {
  return {.slots = {{146, 80}, {266, 80}, {386, 80}, {506, 80}, {626, 80}},
          .next = {"QMCM_cake_penal_next.png", {730, 80}},
          .previous = {"QMCM_cake_penal_next.png", {38, 80}, true},
          .turn = {.sound = "arrow_tap.mp3",
                   .leave = {.after = 0.4f, .motion = scaleTo(0.2f, 0)},
                   .come = {.after = 0.4f, .motion = scaleTo(0.3f, 1)},
                   .arrowPress = press(),
                   .arrowHidesAfter = 0.4f,
                   .arrowShowsAfter = 0.9f},
          .locks = {{.picture = "QMCM_Video_ad_select.png", .offset = {0, -20}, .scale = 0.85f}}};
}

WatchPopupOptions popupOptions() {
  return {.veil = "QOX_blackScreen.png",
          .card = "QMCM_Watch_ad_popup.png",
          .watch = {"QMCM_Watch_ad_btn.png", {384, 355}, "button_touch.mp3"},
          .close = {"QMCM_Ad_close_btn.png", {615, 680}, "button_touch.mp3"},
          .fadingVeil = {{.z = 1, .fadeAway = fadeOut(0.3f)}},
          .openAfter = 0,
          .staysRegistered = true};
}

}  // namespace

void Decoration::build() {
  constexpr NodeSetup kHidden{.visible = false};
  plate = addProp(scene, "QMCMN_plate.png", "QMCMN_plate_shadow.png", {384, 350}, kHidden).sprite;
  cake = scene.addSprite("QMCM_cake.png", {375, 410}, kHidden);
  for (int category : decoLayers.numbers())
    decoLayers[category] =
        scene.addSprite(layerPicture(category, kFirstDecoration), kLayerPlaces[category], kHidden);
  for (int category : categoryButtons.numbers())
    categoryButtons[category] =
        scene.addSprite(format("QMCM_DecorationBtn_%d.png", category), kButtonPlaces[category] + kBelow);

  watchPopup = addWatchPopup(scene, *scene.busyAnchor, popupOptions());
  decoPanel = scene.addSprite("QMCM_cake_penal.png", Vec2{384, 80} + kBelow);
  decoPanel->setScale({1.1f, 1});
  // The popup has to exist by now, because the panel receives its pointer on construction. The
  // panel waits at (0, -500) and is later raised to (0, 0), where a slot at (146, 80) has those
  // same coordinates in the scene; apply() counts on that.
  panel = scene.addChild(std::make_unique<ItemPanel>(panelOptions(), watchPopup), kBelow);

  trailParticle = scene.addParticles("doneParticles.plist", parkPos);
  trailParticle->setDuration(0.5f);
  trailParticle->stop();
  flyingPicture = scene.addSprite(layerPicture(kCream, 1), parkPos);
  doneButton = scene.addSprite("QMCMM_Done.png", {705, 200}, kHidden);
}

void Decoration::showCake() {
  for (Sprite* part : {doneButton, plate, cake, decoLayers[kCream], decoLayers[kTopping]})
    part->setVisible(true);
}

void Decoration::bringIn() {
  moveCategoryButtons(-kBelow, Ease::BackOut);
  busyFor(1.3f);
}

// Serves both directions: -kBelow raises the buttons by 500 and kBelow lowers them again. Button 1
// sets off after 0.25 s and button 2 after 0.5 s, so the last one lands at 1 s, within the 1.3 s
// for which bringIn() stays busy.
void Decoration::moveCategoryButtons(Vec2 offset, Ease ease) {
  for (int category : categoryButtons.numbers())
    categoryButtons[category]->run(delay(0.25f * category), sound("ui_popup.mp3"),
                                   spawn(moveBy(0.5f, offset, ease), rotateTo(0.5f, 720)));
}

// The cake merely carries the timer. Pass at least the length of the animation being covered,
// since the step goes back to Decorate when the time is up, whatever is still moving.
void Decoration::busyFor(float seconds) {
  scene.stepNo = Step::Busy;
  cake->run(delay(seconds), [this] { scene.stepNo = Step::Decorate; });
}

// No two of these controls overlap.
void Decoration::tap() {
  const Vec2 point = scene.touchPoint;
  const auto hit = [point](const Sprite* button) { return button->idle() && button->contains(point); };
  // Numbering starts at 1, so a result of 0 means that no button was hit and the next control gets
  // its chance.
  if (const int category = categoryButtons.find(hit)) return openCategory(category);
  // Equal to arrowShowsAfter in panelOptions(), so touches are accepted again when the arrows are
  // back.
  if (panel->turnPageAt(point)) return busyFor(0.9f);
  if (const int decoItem = panel->itemAt(point)) return choose(decoItem);
  if (scene.takeTap(doneButton)) doneButton->run(press(), hide(), [this] { sendAway(); });
}

void Decoration::openCategory(int category) {
  playSound("button_touch.mp3");
  categoryButtons[category]->run(sound("starTouch.mp3"), tiltTo(0.5f, {0, 720}));
  // The old value tells whether the panel is already up: 0 means that this is the first category
  // chosen. The new one is stored at once, as apply() picks the layer by it.
  const bool panelOpened = std::exchange(decoCategory, category) != 0;
  if (panelOpened) {
    panel->open(kCategories[category], {});
    return busyFor(0.5f);
  }
  // First opening: the backdrop and the items slide up together for one second, and both the
  // arrows and the next touch wait that long. Later openings just swap the contents.
  panel->open(kCategories[category], {.arrowAfter = 1});
  decoPanel->run(comeFrom(kBelow));
  panel->run(slideFrom(kBelow));
  busyFor(1);
}

void Decoration::choose(int item) {
  playSound("starTouch.mp3");
  // A locked item leaves the cake as it is and opens the popup instead.
  panel->locked(item) ? watchPopup->open() : apply(item);
  busyFor(0.5f);
}

// One flying sprite serves both layers. It starts small on the thumb, grows to full size on its
// way, and hands its picture over to the layer on landing. The 0.5 s of flight equal the busy time
// set in choose(), so a second choice does not find it in the air.
void Decoration::apply(int item) {
  Sprite* thumb = panel->thumb(item);
  Sprite* layer = decoLayers[decoCategory];
  const Action flight = moveTo(0.5f, layer->position());
  thumb->run(jelly());

  // Item 3 of the toppings, for example, gives QMCM_PanelUse_2_3.png.
  flyingPicture->setPicture(layerPicture(decoCategory, item));
  flyingPicture->setPosition(thumb->position());
  flyingPicture->setScale(0.3f);
  // The layer is captured as a pointer, so the landing does not depend on what decoCategory holds
  // by then.
  flyingPicture->run(spawn(flight, scaleTo(0.5f, 1)), place(parkPos), [this, layer] {
    layer->setPicture(flyingPicture->pictureName());
    scene.ToolCompleteParticle(layer->position(), "completeParticlesV4.plist");
  });

  trailParticle->setPosition(thumb->position());
  // The previous flight ended with hide(), so the trail has to be made visible again before it
  // restarts.
  trailParticle->setVisible(true);
  trailParticle->restart();
  trailParticle->run(flight, hide());
}

void Decoration::sendAway() {
  // Without a category the panel was never raised, and there is nothing to lower.
  if (decoCategory) {
    const Action sink = moveBy(0.5f, kBelow, Ease::BackIn);
    panel->hideArrows();
    panel->run(sink);
    decoPanel->run(sound("ToolCome.mp3"), sink);
  }
  moveCategoryButtons(kBelow, Ease::BackIn);
  // The buttons need 1 s to sink and the panel 0.5 s, so the table is clear before the bouquet is
  // called in.
  cake->run(delay(1.5f), [this] { scene.ToolCome(Phase::Bouquet); });
}

}  // namespace quillmere::cake
