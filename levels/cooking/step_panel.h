// The side panel, with a button for each stage of the dish. Only the next one answers.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

// A stage's number is that of its button.
enum class Stage { WashFirst = 1, WashSecond, Chop, Cook, Serve, Done };

class StepPanel : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  void build(NumberedName buttonPicture, NumberedName donePicture);
  // Comes in, and then offers the next stage.
  void slideIn();
  // Leaves the counter free; `next` follows `wait` seconds after the slide begins.
  void makeWayFor(Action next, float wait = kSlideSeconds);
  void offerStage();
  void finishStage();

  Stage stage = Stage::WashFirst;
  Numbered<Sprite*, 5> stepButtons;

 private:
  int number() const { return static_cast<int>(stage); }

  Nodes nodes;
  std::optional<NumberedName> greyPicture;
};

}  // namespace quillmere::cooking
