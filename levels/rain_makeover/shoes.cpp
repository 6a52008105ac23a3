/*
 * Builds a shoe picture from what the child picks and paints, and puts a small copy on the girl's
 * feet. Style, colour and pattern change sprites under `artwork`, while a pencil just arms
 * `paint`, which draws dots on a canvas clipped to the shoe. On Done, `close` has `Visit` capture
 * `artwork`, and a timer one second later calls `wearPicture`. So whatever should appear in the
 * picture must hang under `artwork`, and the artwork must keep its size until it is captured.
 */
#include "levels/rain_makeover/shoes.h"

#include "engine/nodes/clipping_node.h"
#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Vec2 kShoePlace{384, 542};

constexpr Numbered<Color, 10> kPencilColours{{{66, 146, 174},
                                              {93, 68, 157},
                                              {177, 68, 189},
                                              {213, 87, 169},
                                              {198, 72, 70},
                                              {236, 148, 78},
                                              {72, 160, 72},
                                              {144, 95, 46},
                                              {237, 198, 99},
                                              {76, 73, 68}}};
constexpr Numbered<Color, 10> kSolidColours{{{152, 216, 71},
                                             {163, 49, 208},
                                             {233, 159, 56},
                                             {235, 87, 164},
                                             {73, 161, 230},
                                             {215, 141, 51},
                                             {89, 194, 183},
                                             {212, 61, 77},
                                             {241, 226, 150},
                                             {186, 238, 87}}};

// Where the middle of the saved picture goes, for each style.
constexpr Numbered<Vec2, 7> footSlots{
    {{518, 161}, {518, 163}, {518, 166}, {518, 163}, {519, 145}, {522, 123}, {519, 135}}};

}  // namespace

Shoes::Shoes(GirlMakeup& owner) : Activity(owner), Set_Draw_Pic(owner, [this] { wearPicture(); }) {}

void Shoes::build() {
  shoeLayer = scene.addLayer({.scale = 0});
  shoeLayer->addSprite("QOX_Pop_up.png", kShoePlace);

  artwork = scene.addChild(std::make_unique<Node>());
  bigShoe = artwork->addSprite("QOX_Shoes_Use_1.png", kShoePlace, {.scale = 0});
  shoePatternOverlay = artwork->addSprite("QOX_Shoes_1_PatternUse_1.png", kShoePlace, {.visible = false});
  // The shoe itself is the stencil, so paint shows just within its outline, also after a change of
  // style.
  Node* paintClip = artwork->addChild(std::make_unique<ClippingNode>(bigShoe));
  paintCanvas = paintClip->addChild(std::make_unique<RenderTexture>(bigShoe->size()), kShoePlace);

  shoePicture =
      scene.addChild(std::make_unique<Sprite>(), kShoePlace, {.z = 10, .scale = 0.35f, .rotation = -5});
  deleteButton = scene.addSprite("QOX_Delete_btn.png", {616, 308}, {.visible = false});
}

void Shoes::open() {
  scene.openPopUp(shoeLayer);
  bigShoe->run(popUpJump());
  scene.panel.bringInButtons(kShoeCategories, 0.5f, 0);
  scene.touchmanage.after(2);
  scene.stepNo = Step::Shoes;
}

void Shoes::tap() {
  // The delete button is tried before the panel, and also takes the pencil away: the child picks
  // one again to go on painting.
  if (deleteButton->visible() && deleteButton->contains(scene.touchPoint)) {
    paintCanvas->clear();
    return putPencilDown();
  }
  using enum CategoryPanel::Tap::On;
  switch (const auto [on, item] = scene.panel.tap(1.5f); on) {
    case Nothing: return;
    case Item: return apply(item);
    case Arrow: pencil = kNone; return;
    case Category:
    case PanelDone: return putPencilDown();
    case PhaseDone: return close();
  }
}

void Shoes::putPencilDown() {
  pencil = kNone;
  deleteButton->setVisible(false);
}

void Shoes::apply(int item) {
  switch (scene.panel.itemCategory) {
    // A pencil changes nothing on the shoe yet, so it skips the particle and the offer of Done,
    // which `paint` brings instead.
    case kPencil: pencil = item; return;
    case kSolidColour: bigShoe->setColor(kSolidColours[item]); break;
    case kShoeStyle:
      shoeStyle = item;
      bigShoe->setPicture(format("QOX_Shoes_Use_%d.png", shoeStyle));
      break;
    case kPattern: shoePattern = item; break;
    default: return;
  }
  // A pattern picture belongs to one style, so a new style needs a new one: style 3 with pattern 2
  // is `QOX_Shoes_3_PatternUse_2.png`. A change of colour merely sets the same picture again.
  fitPattern();
  scene.toolEndParticle(kShoePlace, Burst::ItemChosen);
  scene.panel.offerDone();
}

void Shoes::fitPattern() {
  if (shoePattern == kNone) return;
  shoePatternOverlay->setPicture(format("QOX_Shoes_%d_PatternUse_%d.png", shoeStyle, shoePattern));
  shoePatternOverlay->setVisible(true);
}

void Shoes::paint(Vec2 movePrev, Vec2 moveNow) {
  if (pencil == kNone) return;
  const Sprite* paintSensor = scene.placeTarget(moveNow, 1);
  if (!paintSensor->overlaps(bigShoe)) return;
  // A pencil counts towards Done once it has painted for more than a single move.
  if (!scene.busyAnchor->idle()) scene.panel.checkdone.after(0.3f);
  scene.playThrottled("paint_sound.mp3", 0.86f);
  scene.panel.panelDoneButton->setVisible(true);
  deleteButton->setVisible(true);
  // Drawn from the new point back to the old one, whose own dot is left out; if a stroke came
  // before, that was its first dot.
  drawStroke(moveNow, movePrev);
}

// A dot for each unit of the way. Only their image on the canvas outlives the call.
void Shoes::drawStroke(Vec2 from, Vec2 to) {
  const float length = (to - from).length();
  if (length <= 1) return;
  Node paintDots;
  // Dots come in scene coordinates, but the canvas counts from its own corner. This offset brings
  // a dot at `kShoePlace` to the canvas's centre.
  paintDots.setPosition(paintCanvas->size().centre() - kShoePlace);
  // From {303, 504} to {300, 500} the length is 5: dots 0 to 4 lie at fifths of the way, dot 1 at
  // {302.4, 503.2}.
  for (int dot = 0; dot < static_cast<int>(length); ++dot)
    paintDots.addSprite("A_dummy_dot.png", from + (to - from) * (dot / length), {.scale = 0.3f})
        ->setColor(kPencilColours[pencil]);
  paintCanvas->render(paintDots);
}

void Shoes::close() {
  scene.beginStep(Step::PickTool);
  putPencilDown();
  Visit();
  scene.panel.sendAwayButtons(0.2f);
  // The shrinking waits 1 s, so the artwork is still at full size while `Visit` has its picture
  // taken.
  for (Sprite* part : std::initializer_list<Sprite*>{bigShoe, shoePatternOverlay, paintCanvas})
    part->run(delay(1), scaleTo(0.3f, 0));
  scene.closePopUp(shoeLayer, 1, 1.2f, scene.tray.movingOnFrom(kShoes));
  scene.askForTap({90, 167}, 1.5f);
}

void Shoes::Visit() {
  // `artwork` is a direct child of the scene, so listing its siblings here leaves just the shoe
  // for the picture.
  std::vector<Node*> allElse;
  for (const auto& child : scene.children())
    if (child.get() != artwork) allElse.push_back(child.get());
  snapshot.capture(scene, *GirlMakeupCoin, std::move(allElse));
  Set_Draw_Pic.after(1);
}

void Shoes::wearPicture() {
  snapshot.showOn(*shoePicture);
  shoePicture->setPosition(footSlots[shoeStyle]);
  scene.girlSkeleton->hideSlots({"G_n_right_shoes", "G_n_left_shoes"});
}

}  // namespace quillmere::rain_makeover
