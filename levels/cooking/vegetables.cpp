/*
 * Prepares the soup's vegetables on the shared board. The board moves foods and tools and calls
 * back after each stroke, while the code here supplies the stroke paths, swaps the picture of what
 * is left and pops in the cut pieces. The capsicum is chopped first, then the cucumber is laid
 * down, peeled and chopped, each step started by the one before. Stroke numbers count from 1 and
 * also index the pieces, so the stroke tables and piece arrays must agree in length.
 */
#include "levels/cooking/vegetables.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {
namespace {

// Start and end of each downward cut, from right to left, in the order in which the pieces appear.
// Three cuts here serve three capsicum pieces, and four below serve four cucumber pieces.
constexpr Board::Stroke kCapsicumChops[] = {
    {{293, 539}, {293, 449}}, {{225, 535}, {225, 445}}, {{157, 531}, {157, 441}}};
constexpr Board::Stroke kCucumberChops[] = {
    {{333, 480}, {333, 407}}, {{270, 480}, {270, 407}}, {{210, 480}, {210, 407}}, {{133, 480}, {133, 407}}};
// Five strokes for the five strips that shedStrips() times against them.
constexpr Board::Stroke kPeelingStrokes[] = {{{448, 391}, {448, 291}},
                                             {{405, 401}, {391, 275}},
                                             {{358, 405}, {340, 278}},
                                             {{291, 405}, {270, 291}},
                                             {{229, 410}, {210, 300}}};

constexpr Vec2 kBlade{48, 220};  // In the peeler's own space.

}  // namespace

void Vegetables::build() {
  Board& board = scene.board;
  board.build();
  // The number counts from 1, so the pieces stand at x 396, 315 and 234, following the cuts from
  // right to left.
  for (int i : capsicumPieces.numbers())
    capsicumPieces[i] = scene.addSprite("FMV_capsicum_cut.png", {477 - 81.0f * i, 433}, kHidden);
  for (int i : cucumberPieces.numbers())
    cucumberPieces[i] = scene.addSprite("FMV_cucumber_piece.png", {473 - 60.0f * i, 415}, kHidden);
  capsicumOnBoard = scene.addSprite("FMV_capsicum_cut_1.png", {313, 470}, kHidden);
  // Added before the unpeeled one, which therefore covers it until peeling wears the skin away.
  cucumberPeeled = scene.addSprite("FMV_cucumber_use_2.png", {320, 433}, kHidden);
  cucumberOnBoard = scene.addSprite("FMV_cucumber_use_1.png", {320, 433}, kHidden);
  logSetUp({7});
  capsicumThumb = board.addThumb("FMV_capsicum_shadow.png", "FMV_capsicu_panel.png");
  cucumberThumb = board.addThumb("FMV_cucumber_shadow.png", "FMV_cucumber_panel.png");
  logSetUp({8});
  addPeeler();
  logSetUp({9});
  board.addKnife();
  logSetUp({10});
}

void Vegetables::addPeeler() {
  const Thumb peelerThumb = scene.board.addThumb("FMV_peeler_shadow.png", "FMV_peeler_panel.png");
  peeler = {peelerThumb, scene.addSprite("FMV_peeler_use.png", kOutOfSight, kHidden), "peel_carrot.mp3"};
  for (int i : peelStrips.numbers()) {
    // The strip is a child of the peeler in the hand, so it travels with the blade. It lies behind
    // the peeler and is anchored at its top edge, which makes it grow downwards.
    peelStrips[i] = peeler.inHand->addSprite("FMV_pilled.png", kBlade,
                                             {.z = -1, .anchor = Vec2{0.5f, 1}, .visible = false});
    // Full width but no height, ready for the scaleTo() in shedStrips().
    peelStrips[i]->setScale({1, 0});
  }
}

void Vegetables::start() {
  scene.board.offerFood(capsicumThumb, {capsicumOnBoard}, 180, [this] { chopCapsicum(); });
}

void Vegetables::chopCapsicum() {
  const auto cut = [this](int chop) {
    // The whole capsicum shows picture 1, so chop 1 asks for picture 2 and chop 2 for picture 3.
    // Chop 3 asks for 4, one past the last, when nothing is left but pieces.
    showRest(capsicumOnBoard, "FMV_capsicum_cut_%d.png", chop + 1, capsicumPieces.count);
    popIn(capsicumPieces[chop]);
  };
  scene.board.offerKnife({.strokes = kCapsicumChops,
                          .seconds = 2,
                          .afterStroke = cut,
                          .pieces = capsicumPieces.items,
                          .next = [this] { layCucumber(); }});
}

void Vegetables::layCucumber() {
  // Both cucumbers are laid down together, so the peeled one is already in place under the skin.
  scene.board.offerFood(cucumberThumb, {cucumberPeeled, cucumberOnBoard}, 0, [this] { peelCucumber(); });
}

void Vegetables::peelCucumber() {
  const auto peel = [this](int stroke) {
    // Four pictures cover five strokes: the fifth goes past the last, when the skin is gone.
    showRest(cucumberOnBoard, "FMV_cucumber_use_pilled%d.png", stroke, 4);
  };
  scene.board.offerTool(peeler, {.strokes = kPeelingStrokes,
                                 .seconds = 3.1f,
                                 .afterStroke = peel,
                                 .onStart = [this] { shedStrips(); },
                                 .next = [this] { chopCucumber(); }});
}

// A strip grows from the blade on each downward stroke, and drops off at its end.
void Vegetables::shedStrips() {
  for (int i : peelStrips.numbers()) {
    // All strips are scheduled at once when peeling starts. Strip 2 waits until 0.3 seconds before
    // two stroke lengths have passed, so it is full-grown just as stroke 2 ends. A stroke shorter
    // than 0.3 seconds would make the first delay negative.
    peelStrips[i]->run(delay(Board::kStrokeSeconds * i - 0.3f), show(), scaleTo(0.3f, 1),
                       moveTo(0.3f, {kBlade.x, -500}), hide());
  }
}

void Vegetables::chopCucumber() {
  const auto cut = [this](int chop) {
    // The peeled cucumber already shows picture 2, so chop 1 moves on to picture 3 and chop 3 to
    // picture 5, the last.
    showRest(cucumberPeeled, "FMV_cucumber_use_%d.png", chop + 2, 5);
    popIn(cucumberPieces[chop]);
  };
  scene.board.offerKnife(
      {.strokes = kCucumberChops, .seconds = 2.5f, .afterStroke = cut, .pieces = cucumberPieces.items});
}

}  // namespace quillmere::cooking
