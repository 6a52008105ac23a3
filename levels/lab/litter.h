// Ten pieces of litter go from the floor into the dustbin.
#pragma once

#include "levels/lab/movable.h"

namespace quillmere::lab {

class Lab_Cleaning;

class Litter : public Activity<Lab_Cleaning> {
 public:
  using Activity::Activity;

  static constexpr Vec2 kFromFinger{0, 110};

  void build();
  // The dustbin's button has been tapped.
  void start();
  void pickPiece();
  void dragPiece();
  void releasePiece();
  void hint();

  Numbered<Movable, 10> floorPieces;
  int heldPiece = 0;  // The one taken last; 0 before the first.

 private:
  // The held piece has reached the mouth of the bin.
  void Tool3_Action();
  void onPieceGone();

  bool ended = false;
};

}  // namespace quillmere::lab
