// The chopping board. The child lays something on it and brings a tool, which then works by itself.
#pragma once

#include <span>

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Board : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  static constexpr float kStrokeSeconds = 0.6f;

  struct Tool {
    Thumb thumb;
    Sprite* inHand = nullptr;
    const char* sound = "";
  };
  struct Stroke {
    Vec2 top, bottom;
  };
  struct Job {
    std::span<const Stroke> strokes;
    float seconds;                         // Until the praise.
    std::function<void(int)> afterStroke;  // Counted from 1.
    std::span<Sprite* const> pieces = {};  // They leave with the tool.
    std::function<void()> onStart = {};
    std::function<void()> next = {};  // With nothing to follow, the board leaves too and the stage is done.
  };

  void build();
  // After the food, so that the knife is drawn over it.
  void addKnife();
  Thumb addThumb(const std::string& shadow, const std::string& picture);
  // Comes `wait` seconds after the side panel has begun to leave.
  void slideIn(float wait, Action next);
  // The dropped thumbnail turns by `spin` degrees on its way, and swells into `laidOut`.
  void offerFood(const Thumb& thumb, const Nodes& laidOut, float spin, Action next);
  void offerTool(const Tool& tool, const Job& job);
  void offerKnife(const Job& job) { offerTool(knife, job); }

 private:
  void work(const Tool& tool, const Job& job);
  void clear(const Tool& tool, const Job& job);

  Sprite* board = nullptr;
  Sprite* dropTarget = nullptr;
  Tool knife;
};

// Gives what is being cut its next picture. After the last of them, nothing of it is left.
void showRest(Sprite* food, NumberedName picture, int number, int last);
// A freshly cut piece tumbles into view.
void popIn(Sprite* piece);

}  // namespace quillmere::cooking
