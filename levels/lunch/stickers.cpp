/*
 * Puts stickers on the card, lets one at a time be held and dragged, and drops those dragged off
 * the card, with held as the link between pick(), Tool3_Action() and release().
 */
#include "levels/lunch/stickers.h"

#include <ranges>
#include <utility>

#include "levels/lunch/lunch_view.h"

namespace quillmere::lunch {

void Stickers::build() { sheet = scene.addLayer(); }

void Stickers::StikerMove(const std::string& picture, Vec2 place) {
  Sprite* lastSticker = onCard.emplace_back(sheet->addSprite(picture, place));
  scene.randompart(place);
  if (!std::exchange(dragHintShown, true))
    scene.busyAnchor->run(scene.dragHint(lastSticker, lastSticker, {0, 100}));
}

// A sticker that another finger held stays where it is, free again.
void Stickers::pick() {
  // Later stickers lie on top, so of two that overlap the upper one is picked.
  for (Sprite* sticker : onCard | std::views::reverse) {
    if (sticker == held || !scene.touched(sticker)) continue;
    scene.hintHand->Tap_Sound();
    held = sticker;
    return;
  }
}

void Stickers::Tool3_Action() {
  if (!held || scene.carryOnto(held, scene.menuCard.cardBack)) return;
  playSound("item_dust.mp3");
  held->run(spawn(rotateBy(0.5f, 360), jumpBy(0.5f, kDown, 100)), vanish(held));
  // Clears held along with the list entry, so neither keeps a pointer to the vanishing sticker.
  std::erase(onCard, std::exchange(held, nullptr));
}

}  // namespace quillmere::lunch
