/*
 * Takes the pear and then the banana across the board. The steps are chained through callbacks:
 * lay the pear, chop it, lay the banana, peel it with two taps, chop it. `build` creates the fruit
 * sprites hidden, and the chops reveal pieces while removing what they were cut from.
 */
#include "levels/cooking/fruits.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

constexpr Board::Stroke kPearChops[] = {
    {{230, 537}, {230, 391}}, {{173, 503}, {173, 390}}, {{305, 503}, {305, 390}}};
constexpr Board::Stroke kBananaChops[] = {{{271, 466}, {271, 390}},
                                          {{248, 466}, {248, 396}},
                                          {{228, 466}, {228, 396}},
                                          {{171, 466}, {171, 396}},
                                          {{129, 466}, {129, 396}}};

// Two halves, then the two quarters of each.
struct PearPiece {
  const char* picture;
  float x;
};
constexpr Numbered<PearPiece, 6> kPearPieces{{{"FMV_pear_cut_3.png", 305},
                                              {"FMV_pear_cut_4.png", 333},
                                              {"FMV_pear_cut_5.png", 225},
                                              {"FMV_pear_cut_5.png", 315},
                                              {"FMV_pear_cut_6.png", 315},
                                              {"FMV_pear_cut_6.png", 405}}};

}  // namespace

void Fruits::build() {
  Board& board = scene.board;
  board.build();
  for (int i : pearPieces.numbers())
    pearPieces[i] = scene.addSprite(kPearPieces[i].picture, {kPearPieces[i].x, 470}, kHidden);
  // The slices lie from right to left, 40 apart: number 1 at x 424, number 6 at x 224.
  for (int i : bananaPieces.numbers())
    bananaPieces[i] = scene.addSprite("FMV_banana_cut.png", {464 - 40.0f * i, 424}, kHidden);
  pearOnBoard = scene.addSprite("FMV_pear_main.png", {305, 470}, kHidden);
  bananaOnBoard = scene.addSprite("FMV_banana_full.png", {320, 470}, kHidden);
  pearThumb = board.addThumb("FMV_Pear_shadow.png", "FMV_Pear_panel.png");
  bananaThumb = board.addThumb("FMV_banana_shadow.png", "FMV_banana_panel.png");
  board.addKnife();
}

void Fruits::start() {
  scene.board.offerFood(pearThumb, {pearOnBoard}, 0, [this] { chopPear(); });
}

void Fruits::chopPear() {
  const auto cut = [this](int chop) {
    // Chop 1 replaces the whole pear with pieces 1 and 2, chop 2 replaces piece 1 with 3 and 4,
    // and chop 3 replaces piece 2 with 5 and 6. The piece table has to keep this order.
    Sprite* cutInTwo = chop == 1 ? pearOnBoard : pearPieces[chop - 1];
    cutInTwo->setVisible(false);
    popIn(pearPieces[2 * chop - 1]);
    popIn(pearPieces[2 * chop]);
  };
  // The halves must stay out of `pieces`, since the slide off the board shows whatever it is given
  // and would bring them back.
  scene.board.offerKnife({.strokes = kPearChops,
                          .seconds = 2,
                          .afterStroke = cut,
                          .pieces = std::span(pearPieces.items).last(4),  // The halves are no more.
                          .next = [this] { layBanana(); }});
}

// The taps are nested: the outer one opens the peel, and 0.3 seconds later the inner one is
// offered, which shows picture 1 of the series that the knife continues.
void Fruits::layBanana() {
  scene.board.offerFood(
      bananaThumb, {bananaOnBoard}, 360,
      peelingTap("FMV_banana_open.png", peelingTap("FMV_banana_ani_1.png", [this] { chopBanana(); })));
}

Action Fruits::peelingTap(const char* peeled, Action next) {
  const auto peel = [this, peeled, next] {
    bananaOnBoard->setPicture(peeled);
    scene.run(delay(0.3f), next);
  };
  return [this, peel] { scene.offerTap(bananaOnBoard, {313, 413}, peel); };
}

void Fruits::chopBanana() {
  const auto cut = [this](int chop) {
    // Peeling left picture 1, so chops 1 to 4 show pictures 2 to 5, and chop 5 asks for a sixth,
    // which hides the banana.
    showRest(bananaOnBoard, "FMV_banana_ani_%d.png", chop + 1, 5);
    popIn(bananaPieces[chop]);
    // The last chop leaves two slices.
    if (chop == std::ssize(kBananaChops)) popIn(bananaPieces[chop + 1]);
  };
  // No `next` is given, so after these chops the board leaves and the stage ends.
  scene.board.offerKnife(
      {.strokes = kBananaChops, .seconds = 3.1f, .afterStroke = cut, .pieces = bananaPieces.items});
}

}  // namespace quillmere::cooking
