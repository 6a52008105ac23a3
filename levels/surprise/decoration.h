// Laying the table: first a cover and then glasses are chosen from a panel, and that ends the level.
#pragma once

#include "toolkit/item_panel.h"
#include "toolkit/play_scene.h"
#include "toolkit/watch_popup.h"

namespace quillmere::surprise {

class Boy_CleaningDecoration_View;

class Decoration : public Activity<Boy_CleaningDecoration_View> {
 public:
  using Activity::Activity;

  enum Category { kNone, kCovers, kGlasses };

  void build();
  void start();
  void tap();

  Category offered = kNone;       // The button that may be tapped now.
  Category decoCategory = kNone;  // The one that was opened last.
  Numbered<Sprite*, 2> categoryButtons;
  Numbered<Sprite*, 2> applied;  // What is on the table; empty until an item has been chosen.
  ItemPanel* items = nullptr;
  Sprite* doneButton = nullptr;
  WatchPopup* watchPopup = nullptr;

 private:
  void offer(Category category);
  void showHint();
  void openCategory();
  void awaitPage();
  void choose(int item);
  void All_Change(const std::string& picture);
  void closeCategory();
  void ViewEndParticle();

  Sprite* itemPanel = nullptr;
  Sprite* flyingItem = nullptr;
};

}  // namespace quillmere::surprise
