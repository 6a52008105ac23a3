/*
 * Keeps the tool thumbnails, lights and darkens them, and remembers which tool was picked. A tool
 * is ready while its thumbnail has opacity `kReady`; `pick` finds that one and records it in
 * `pickedTool`, on which `takeOut`, `releaseTool` and `putBack` rely. So `pick` must have
 * succeeded before one of them is called.
 */
#include "levels/rain_makeover/tool_tray.h"

#include "levels/rain_makeover/girl_makeup.h"

namespace quillmere::rain_makeover {
namespace {

constexpr Numbered<Vec2, 9> toolSlots{
    {{72, 745}, {72, 606}, {72, 467}, {72, 328}, {72, 189}, {72, 745}, {72, 606}, {72, 467}, {72, 328}}};
constexpr Vec2 kSlide{500, 0};

}  // namespace

void ToolTray::build() {
  for (int tool : toolThumbs.numbers()) {
    const Vec2 waiting = toolSlots[tool] - kSlide;
    toolButtons[tool] = scene.addSprite("QOX_ToolBtn.png", waiting);
    toolThumbs[tool] =
        scene.addSprite(format("QOX_BlackToolThumb_%d.png", tool), waiting, {.opacity = kUsed});
  }
  // The other tools open a pop-up or a panel, and are never held.
  for (int tool : {kDryer, kComb, kTowel, kDress}) {
    toolSprites[tool] = scene.addSprite(format("QOX_ToolUse_%d.png", tool), parkPos, {.visible = false});
    toolSprites[tool]->setGlobalZ(kInFront);
  }
}

void ToolTray::slide(Numbers page, float wait, Vec2 offset) {
  const Action roll = spawn(moveBy(0.25f, offset), rotateTo(0.5f, 720));
  for (int tool : page) {
    // Tools follow each other by 0.25 s, and the first waits too: with `wait` 0 the first page
    // starts at 0.25 s and its fifth tool at 1.25 s.
    wait += 0.25f;
    toolButtons[tool]->run(delay(wait), sound("woosh.mp3"), roll);
    toolThumbs[tool]->run(delay(wait), roll);
  }
}

void ToolTray::slideIn(Numbers page, float wait) {
  slide(page, wait, kSlide);
  light(page.first);
}

void ToolTray::slideOut(Numbers page, float wait) { slide(page, wait, -kSlide); }

void ToolTray::light(int tool) {
  toolThumbs[tool]->setPicture(format("QOX_ToolThumb_%d.png", tool));
  toolThumbs[tool]->setOpacity(kReady);
}

// The opacity is left as it is: `pick` has already made it `kUsed`, which keeps a finished tool
// from being picked again.
void ToolTray::darken(int tool) { toolThumbs[tool]->setPicture(format("QOX_BlackToolThumb_%d.png", tool)); }

Action ToolTray::movingOnFrom(int tool) {
  return [this, tool] {
    darken(tool);
    light(tool + 1);
  };
}

bool ToolTray::pick() {
  const int lit = toolThumbs.find([](const Sprite* thumb) { return thumb->opacity() == kReady; });
  if (!lit || !scene.pickUp(toolThumbs[lit], Step::Nothing)) return false;
  pickedTool = lit;
  thumb()->setOpacity(kUsed);
  return true;
}

void ToolTray::takeOut() {
  thumb()->setVisible(false);
  // Works for the four tools that `build` gave a sprite; the others have nothing to hold.
  scene.carry(held())->setVisible(true);
  scene.ProgreebarComeGo(Bar::Come);
}

void ToolTray::releaseTool() {
  thumb()->setOpacity(kReady);
  scene.release(held(), thumb(), Step::PickTool);
}

void ToolTray::putBack(Action afterwards) {
  darken(pickedTool);
  held()->run(scene.goHome(), hide());
  thumb()->run(delay(0.7f), show(), std::move(afterwards));
}

}  // namespace quillmere::rain_makeover
