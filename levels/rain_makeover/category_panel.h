// What the make-up and the shoes are chosen with: a button for each category, the panel of its items, and two
// Done buttons, one for the panel and one for the activity.
#pragma once

#include "toolkit/item_panel.h"
#include "toolkit/play_scene.h"

namespace quillmere::rain_makeover {

class GirlMakeup;

// Numbered as their buttons and their unlock keys are. The raincoats have a panel of their own.
enum Category { kLipstick = 1, kEyelashes, kBlush, kShoeStyle, kPencil, kSolidColour, kPattern, kRaincoats };

constexpr Numbers kMakeupCategories{kLipstick, kBlush}, kShoeCategories{kShoeStyle, kPattern};

ItemCategory itemsOf(Category category);
// How the items of both panels come in, to this scale.
PanelOpening panelOpening(float scale, float arrowAfter);
PageTurn pageTurn(float scale, float arrowHidesAfter);

class CategoryPanel : public Activity<GirlMakeup> {
 public:
  struct Tap {
    enum class On { Nothing, Category, Item, Arrow, PanelDone, PhaseDone } on = On::Nothing;
    int item = 0;
  };

  explicit CategoryPanel(GirlMakeup& owner);

  void build();
  // The buttons grow side by side: the first takes `firstTakes`, and each next one 0.4 s longer.
  void bringInButtons(Numbers categories, float wait, float firstTakes);
  void sendAwayButtons(float secondsEach);
  // Does the panel's own part of a touch, and says what was hit. A locked item counts as nothing.
  Tap tap(float openingLocksFor);
  // Something has been applied that can be seen.
  void offerDone();
  bool allUsed() const;

  Numbered<Sprite*, 7> categoryButtons;
  Numbered<bool, 7> categoryUsed;
  Category itemCategory = kLipstick;  // The one opened last.
  bool panelOpen = false;
  ItemPanel* items = nullptr;
  Sprite* panelDoneButton = nullptr;
  Sprite* phaseDoneButton = nullptr;
  // Shows `phaseDoneButton` if every category has been used.
  Timer checkdone;

 private:
  void openCategory(Category category);
  Tap choose(int item);
  void closePanel();

  Numbers offered = kMakeupCategories;
  Sprite* itemPanel = nullptr;
};

}  // namespace quillmere::rain_makeover
