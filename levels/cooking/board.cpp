/*
 * Runs one chopping job at a time. A food thumbnail is dropped on the board and gives way to its
 * laid-out sprites; then a tool is offered, which plays its strokes alone once dropped. The
 * caller's callbacks change the pictures between strokes and decide what follows. The tool is held
 * by reference and a job's spans only view their arrays, so both must outlive the actions that use
 * them.
 */
#include "levels/cooking/board.h"

#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {

// The board is built 1000 to the right of its working place: the slide takes it from x 1313 to
// 313, where the drop target already is.
void Board::build() {
  board = scene.addSprite("FMV_wood_board.png", {1313, 413}, {.scale = 0.75f});
  dropTarget = addMarker(scene, {313, 433}, 2.4f);
}

void Board::addKnife() {
  constexpr Vec2 kWaitingPlace{1080, 370};
  Thumb knifeThumb;
  knifeThumb.build(scene, "FMV_knife_shadow.png", "FMV_knife_panel.png", kWaitingPlace);
  knife = {knifeThumb, scene.addSprite("FMV_knife_use.png", kWaitingPlace, kHidden), "cutfood_Tamsk.mp3"};
}

Thumb Board::addThumb(const std::string& shadow, const std::string& picture) {
  Thumb thumb;
  thumb.build(scene, shadow, picture, {1075, 375});
  return thumb;
}

void Board::slideIn(float wait, Action next) {
  scene.stepPanel.makeWayFor(
      sequence([this] { ToolCome({board}, -kLongSlide); }, delay(kSlideSeconds), std::move(next)), wait);
}

// The thumbnail hops for 0.5 seconds and swells for 0.2, so the sprites appear at 0.7, just as it
// hides; `next` runs at 1.6. `laidOut` must not be empty, since its first node gives the landing
// place.
void Board::offerFood(const Thumb& thumb, const Nodes& laidOut, float spin, Action next) {
  const auto layDown = [this, dropped = thumb.picture, laidOut, spin, next] {
    const Vec2 place = laidOut.front()->position();
    dropped->run(spawn(hopTo(place), rotateBy(kHopSeconds, spin)), scaleBy(0.2f, 2), hide());
    for (Node* node : laidOut) node->run(delay(0.7f), show());
    scene.run(delay(0.8f), scene.praiseAt(place), delay(0.8f), next);
  };
  thumb.bringIn(scene, kToTheWorkPlace, {.target = dropTarget, .onDrop = layDown});
}

void Board::offerTool(const Tool& tool, const Job& job) {
  tool.thumb.bringIn(scene, kToTheWorkPlace,
                     {.tool = tool.inHand,
                      .rider = {scene.toolSensor},
                      .probe = scene.toolSensor,
                      .target = dropTarget,
                      .onDrop = [this, &tool, job] { work(tool, job); }});
}

// `job.seconds` has to cover the strokes, or the pieces are cleared while the tool is still
// cutting: three strokes take 1.8 seconds, five take 3. At least one stroke and an `afterStroke`
// are required; only `onStart` and `next` may be empty.
void Board::work(const Tool& tool, const Job& job) {
  std::vector<Action> path;
  int number = 0;
  for (const Stroke& stroke : job.strokes) {
    path.push_back(spawn(sequence(delay(0.1f), sound(tool.sound)), moveTo(kStrokeSeconds / 2, stroke.top)));
    path.push_back(moveTo(kStrokeSeconds / 2, stroke.bottom));
    ++number;
    path.push_back([afterStroke = job.afterStroke, number] { afterStroke(number); });
  }
  tool.inHand->setPosition(job.strokes.front().top);
  tool.inHand->run(scaleTo(0.2f, 1.1f, Ease::BackOut), scaleTo(0.2f, 1, Ease::BackIn));
  tool.inHand->run(sequence(std::move(path)));
  if (job.onStart) job.onStart();
  scene.run(
      delay(job.seconds), scene.praiseAt(dropTarget->position()), [this, &tool, job] { clear(tool, job); },
      delay(kSlideSeconds), [this, next = job.next] { next ? next() : scene.stepPanel.slideIn(); });
}

void Board::clear(const Tool& tool, const Job& job) {
  Nodes leaving(job.pieces.begin(), job.pieces.end());
  leaving.push_back(tool.inHand);
  // The stage is finished here, before the side panel slides back 1.1 seconds later.
  if (!job.next) {
    leaving.push_back(board);
    scene.stepPanel.finishStage();
  }
  ToolOut(leaving, kLongSlide);
}

void showRest(Sprite* food, NumberedName picture, int number, int last) {
  if (number <= last)
    food->setPicture(picture(number));
  else
    food->setVisible(false);
}

void popIn(Sprite* piece) {
  const Action squash = sequence(scaleTo(0.1f, {0.9f, 1.1f}), scaleTo(0.1f, {1.1f, 0.9f}), scaleTo(0.1f, 1));
  // At once, or there would be a frame with neither the piece nor what it was cut from.
  piece->setVisible(true);
  piece->setRotation(-90);
  piece->run(spawn(rotateTo(0.3f, 0), jumpBy(0.3f, {}, 50), squash));
}

}  // namespace quillmere::cooking
