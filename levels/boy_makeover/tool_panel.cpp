/*
 * Slides two pages of face tools through the same five places and leads the scene from one tool to
 * the next. build() parks the sprites below those places and hands each thumbnail to scene.tools,
 * which the later steps rely on. When a tool is done, its own thumbnail runs the wait and then
 * offerNextTool(), which works from scene.toolNo.
 */
#include "levels/boy_makeover/tool_panel.h"

#include "levels/boy_makeover/boy_make_over.h"

namespace quillmere::boy_makeover {
namespace {

constexpr Numbers kFirstPage{1, 5}, kLastPage{6, 10};
constexpr Numbered<Vec2, 5> panelPlaces{{{96.792f, 104.02f},
                                         {241.277f, 100.062f},
                                         {385.762f, 100.062f},
                                         {528.267f, 102.041f},
                                         {672.752f, 98.083f}}};
constexpr Vec2 kDrop{0, -500};
// This is 4 - 1 = 3, so panel item 1 is tool 4 and item 6 is tool 9, kMaskBrush.
constexpr int kToolsBeforePanel = kShavingCream - 1;

// Both pages share the places: item 7 gives 6 % 5 + 1 = 2.
Vec2 placeOf(int item) { return panelPlaces[(item - 1) % panelPlaces.count + 1]; }

}  // namespace

void ToolPanel::build() {
  for (int item : panelThumbs.numbers()) {
    const Vec2 waiting = placeOf(item) + kDrop;
    panelButtons[item] = scene.addSprite("panelBtn_Vormi.png", waiting);
    panelThumbs[item] = scene.addSprite(format("panelThumb_%d_Vormi.png", item), waiting);
    scene.tools[kToolsBeforePanel + item].thumb = panelThumbs[item];
  }
}

void ToolPanel::bringIn(Numbers page, float wait) {
  const Action twirl = spawn(tiltTo(0.5f, {0, 720}), jumpBy(0.5f, {}, 100));
  for (int item : page) {
    // The stagger uses the item number, so the last page, with a wait of 1, starts after 1.6 to 2
    // seconds, when the first page has gone.
    const Action rise = sequence(delay(wait + 0.1f * item), moveTo(0.5f, placeOf(item), Ease::BackOut));
    panelButtons[item]->run(rise, twirl);
    panelThumbs[item]->run(rise, sound("woosh.mp3"), twirl);
  }
}

void ToolPanel::sendAway(Numbers page) {
  for (int item : page)
    for (Sprite* part : {panelButtons[item], panelThumbs[item]})
      part->run(moveTo(0.5f, placeOf(item) + kDrop));
}

void ToolPanel::bringInFirstPage() { bringIn(kFirstPage, 2); }

void ToolPanel::turnPage() {
  sendAway(kFirstPage);
  scene.ToolCome(kMaskBrush);
  bringIn(kLastPage, 1);
}

void ToolPanel::sendAwayLastPage() { sendAway(kLastPage); }

void ToolPanel::finishRubbing(float pause) {
  scene.finishRubbing({318, 521});
  scene.thumb()->run(delay(0.5f), show(), delay(pause), [this] {
    scene.progressFrame->setPercentage(0);
    offerNextTool();
  });
}

void ToolPanel::tickOff() {
  scene.thumb()->setPicture(format("panelBlackThumb_%d_Vormi.png", scene.toolNo - kToolsBeforePanel));
}

void ToolPanel::offerNextTool() {
  tickOff();
  scene.ToolCome(static_cast<Tool>(scene.toolNo + 1));
}

}  // namespace quillmere::boy_makeover
