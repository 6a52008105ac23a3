// The shoe pop-up: a style, a colour, a pattern and finger paint make a picture, which she then wears.
#pragma once

#include "engine/nodes/render_texture.h"
#include "toolkit/play_scene.h"
#include "toolkit/saved_picture.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

class Shoes : public Activity<GirlMakeup> {
 public:
  static constexpr int kNone = 0;  // In place of an item's number.

  explicit Shoes(GirlMakeup& owner);

  void build();
  void open();
  void tap();
  void paint(Vec2 movePrev, Vec2 moveNow);

  Sprite* bigShoe = nullptr;
  Sprite* shoePatternOverlay = nullptr;
  Sprite* deleteButton = nullptr;  // Shown once there is paint to delete.
  Sprite* shoePicture = nullptr;   // On her feet.
  int pencil = kNone;              // The one that paints.

 private:
  void apply(int item);
  void fitPattern();
  void drawStroke(Vec2 from, Vec2 to);
  void putPencilDown();
  void close();
  void Visit();
  void wearPicture();

  Layer* shoeLayer = nullptr;
  Node* artwork = nullptr;  // Holds all that goes into the picture.
  RenderTexture* paintCanvas = nullptr;
  int shoeStyle = 1, shoePattern = kNone;
  SavedPicture snapshot;
  Timer Set_Draw_Pic;
};

}  // namespace quillmere::rain_makeover
