/*
 * Lays out the tool tiles by tool number and moves them a row at a time. Tiles are built 500 below
 * their places, and the slides are relative moves, so slideIn() and slideOut() of a row must
 * alternate or it ends up at the wrong height.
 */
#include "levels/flu/tray.h"

#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

constexpr NumberedName kThumbPicture = "QMFM_ToolThumb_%d.png";
constexpr float kRowY = 70, kSpacing = 159;
constexpr Vec2 kRise{0, 500};

}  // namespace

void Tray::build() {
  addRow(kFirstRow, 145);
  addRow(kSecondRow, 145);
  addRow(kLastRow, 230);
}

void Tray::addRow(Numbers row, float firstX) {
  for (int tool : row) {
    // In a row that begins at x = 145, the third tile stands at 145 + 2 * 159 = 463.
    const Vec2 place{firstX + kSpacing * (tool - row.first), kRowY};
    toolThumbs[tool] = scene.addSprite(kThumbPicture(tool), place - kRise);
  }
}

void Tray::slide(Numbers row, float wait, const Action& move) {
  for (int tool : row)
    toolThumbs[tool]->run(delay(wait + 0.2f * (tool - row.first)), sound("ui_popup.mp3"), move);
}

void Tray::slideIn(Numbers row, float wait) { slide(row, wait, moveBy(0.5f, kRise, Ease::BackOut)); }

void Tray::slideOut(Numbers row, float wait) { slide(row, wait, moveBy(0.5f, -kRise, Ease::BackIn)); }

void Tray::ToolScaleEffect(Tool tool) {
  toolThumbs[tool]->stopActions();
  toolThumbs[tool]->run(forever(jelly(), delay(0.8f)));
}

// Stopping the wobble can leave the tile stretched, so its scale is reset before the picture
// changes.
void Tray::take(Tool tool) {
  toolThumbs[tool]->stopActions();
  toolThumbs[tool]->setScale(1);
  toolThumbs[tool]->setPicture("QMFM_Batton.png");
}

void Tray::putBack(Tool tool) { toolThumbs[tool]->setPicture(kThumbPicture(tool)); }

}  // namespace quillmere::flu
