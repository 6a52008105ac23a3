// Fifteen ingredients on three pages. Each can be added once, and two are enough.
#pragma once

#include "levels/cooking/props.h"

namespace quillmere::cooking {

class Picker : public Activity<Kitchen> {
 public:
  using Activity::Activity;

  static constexpr int kCount = 15, kPageSize = 5, kLastPage = 2, kFewest = 2;

  // What the ingredients go into.
  struct Vessel {
    const Node* opening = nullptr;
    const Node* body = nullptr;  // The praise bursts here.
    Vec2 hint = {};
    std::function<void(int number)> onAdded = {};
    std::function<void()> next = {};
  };

  // The two are added apart, since the pieces may have to be drawn inside a vessel.
  void addPieces(NumberedName picture);
  void addPanel(NumberedName thumbPicture, float scale);
  void start(Vessel into);

  bool isAdded(int number) const;

  Numbered<Sprite*, kCount> thumbs, pieces;
  Sprite* pickerNextButton = nullptr;
  Sprite* pickerPreviousButton = nullptr;
  Sprite* pickerDoneButton = nullptr;
  int page = 0;
  int doneCount = 0;

 private:
  bool isFree(int number) const { return thumbs[number]->visible() && !isAdded(number); }
  void offerAfter(float wait);
  void choose();
  bool tapped(const Sprite* button);
  void turnPage(int by);
  void hideThumbs();
  void showThumbs(float wait);
  void take(int number);
  void add(int number);
  void finish();

  Sprite* panel = nullptr;
  float thumbScale = 1;
  Vessel vessel;
};

}  // namespace quillmere::cooking
