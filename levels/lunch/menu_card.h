// The menu card: the child colours it, patterns it and puts stickers on it, and it then stands on the table.
#pragma once

#include "levels/lunch/thumb_strip.h"
#include "toolkit/play_scene.h"
#include "toolkit/saved_picture.h"
#include "toolkit/watch_popup.h"

namespace quillmere::lunch {

class LunchView;

enum Category { kNoCategory, kColour, kPattern, kSticker };

class MenuCard : public Activity<LunchView> {
 public:
  using Activity::Activity;

  void buildTableCard();
  void buildPopUp();
  void bringInTableCard();
  void tapTableCard();
  void open();
  void tap();

  Sprite* tableCard = nullptr;
  Sprite* cardBack = nullptr;
  Sprite* cardPattern = nullptr;
  Numbered<Sprite*, 3> categoryIcons;
  Category openCategory = kNoCategory;
  ThumbStrip* thumbs = nullptr;
  Sprite* menuDoneButton = nullptr;
  WatchPopup* adPopup = nullptr;

 private:
  void chooseCategory(Category category);
  void chooseItem(Vec2 from);
  void flyToCard(const std::string& picture, Vec2 from);
  void BookChange();
  void PatternChange();
  void finish();
  void Visit();
  void Set_Draw_Pic();
  void close();

  Layer* menuPopup = nullptr;
  Node* largeCard = nullptr;  // Its shadow and its three layers.
  Sprite* cardTop = nullptr;
  int selectedItem = 0;
  Sprite* flyingItem = nullptr;  // A pattern or a sticker on its way to the card.
  SavedPicture cardSnapshot;
};

}  // namespace quillmere::lunch
