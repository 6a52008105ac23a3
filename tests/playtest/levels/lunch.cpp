// Plays level 4.
#include "levels/lunch/lunch_view.h"
#include "tests/playtest/any_of.h"

namespace quillmere::playtest {
namespace {

using namespace lunch;

constexpr int kThumbsOnAPage = 5;

// Presses the thumbnail, or taps the arrow that leads to its page.
Move reachFor(const ThumbStrip& strip, int item, Move (*press)(Spot, Vec2) = tap) {
  // Items count from 1 and pages from 0: items 1 to 5 are on page 0, and item 6 gives (6 - 1) / 5
  // = 1.
  const int page = (item - 1) / kThumbsOnAPage;
  // Default arguments are lost through a function pointer, so the empty offset has to be passed
  // here.
  if (page == strip.page()) return press(strip.thumb(item), {});
  return tap(page > strip.page() ? &strip.nextArrow() : &strip.previousArrow());
}

// The seed chooses a colour, a pattern and a sticker, and where the sticker goes.
Move decorate(const LunchView& scene) {
  // Colour, pattern, sticker and the sticker's place are settled in this order, each judged by
  // what the card shows now. The draws are repeated on each call and must give the same numbers
  // under the same labels.
  const MenuCard& card = scene.menuCard;
  // Opens the category first if another is open, and reaches for the item on a later call.
  const auto use = [&](Category category, int item) {
    return card.openCategory == category ? reachFor(*card.thumbs, item) : tap(card.categoryIcons[category]);
  };
  // The 0 in the picture name below is fixed text and not padding: colour 2 gives back_02 and
  // colour 10 gives back_010.
  const int colour = choice("colour", 2, 10), pattern = choice("pattern", 1, 10);
  if (card.cardBack->pictureName() != format("LunchV_menu_colour_use_back_0%d.png", colour))
    return use(kColour, colour);
  // Any visible pattern counts as done; which one it is does not get compared.
  if (!card.cardPattern->visible()) return use(kPattern, pattern);
  if (scene.stickers.onCard.empty()) return use(kSticker, choice("sticker", 1, 10));

  // The list is not empty here, because the line above has returned in that case.
  const Sprite* sticker = scene.stickers.onCard.back();
  // A draw of 1 places the sticker at x 290, a draw of 0 at x 478, both at y 440.
  const Vec2 corner{choice("sticker side", 0, 1) ? 290.f : 478.f, 440};
  // Less than 10 units from the corner is near enough. Farther off, the sticker is grabbed, or
  // carried on if it is already held.
  if ((sticker->position() - corner).length() < 10) return tap(card.menuDoneButton);
  return scene.stickers.held == sticker ? carryTo(corner) : grab(sticker);
}

// The toppings go on in the scene's order. A due number beyond kItemCount means that the last one
// is on. The thumbnails are dragged, so grab replaces the usual tap.
Move topPizza(const Pizza& pizza) {
  if (pizza.dueItem > Pizza::kItemCount) return tap(pizza.pizzaDoneButton);
  return reachFor(*pizza.pizzaThumbs, pizza.dueItem, grab);
}

// Covers the steps that begin with a free hand; play calls it only while touches are not locked.
Move pickUp(const LunchView& scene) {
  const auto& items = scene.sidePanel.panelItems;
  const Blender& blender = scene.blender;
  switch (scene.stepNo) {
    case Step::TakePlates:
      return tap(anyOf(scene.table.dirtyPlates, "plate", std::not_fn(&Table::Plate::taken)).sprite);
    case Step::PickSponge: return grab(scene.table.sponge);
    case Step::PickTissue: return grab(scene.table.tissue);
    case Step::TapCard: return tap(scene.menuCard.tableCard);
    case Step::OpenMenuCard: return tap(items[kMenuCardItem]);
    case Step::Decorating: return decorate(scene);
    case Step::OpenFruitBowl: return tap(items[kFruitBowlItem]);
    case Step::PickKnife: return grab(scene.fruitBowl.knife);
    case Step::OpenPizza: return tap(items[kPizzaItem]);
    case Step::Topping: return topPizza(scene.pizza);
    // The pizza's pop-up closes without a lock; a careful child waits for the hand.
    case Step::OpenSmoothie:
      return canSee(scene.hintHand) && !scene.touchmanage.pending() ? tap(items[kSmoothieItem]) : letGo();
    // The draw is repeated under one label, so a second tap goes to the same glass.
    case Step::ChooseGlass: return tap(blender.glassChoices[choice("flavour", 1, 3)]);
    case Step::OpenJar:
    case Step::CloseJar:
    case Step::ReopenJar: return tap(blender.jarLid);
    // The scene decides the order of the ingredients, and the player takes the one that is due.
    case Step::PickIngredient: return grab(scene.ingredients.due().thumb);
    case Step::StartBlender:
    case Step::StopBlender: return tap(blender.blenderButton);
    case Step::PickJar: return grab(blender.jarBack);
    case Step::PickPortion: return grab(anyOf(scene.fruitBowl.bowlPortions, "portion", canSee));
    case Step::PickPizza: return grab(scene.pizza.servedPizza);
    case Step::PickGlass: return grab(scene.smoothie.servingGlass);
    default: return letGo();
  }
}

struct Memory {
  // A time on the clock of now(); 0 means that no video has been started.
  double videoEnds = 0;
};

// The offer of a video comes before everything else, then the wait while it runs, and only then
// the step.
Move play(const LunchView& scene, Memory& memory) {
  if (const WatchPopup& offer = *scene.menuCard.adPopup; offer.isOpen()) {
    // Renewed on each call while the offer is open, so the 1.5 seconds count from the last of
    // them.
    memory.videoEnds = now() + 1.5;
    return tap(&offer.watchButton());
  }
  if (now() < memory.videoEnds) return letGo();
  switch (scene.stepNo) {
    case Step::SpongeHeld: return rub(scene.table.tableDust);
    case Step::TissueHeld: return rub(anyOf(scene.table.soapBubbles, "bubble", canSee));
    case Step::KnifeHeld: return carryTo(scene.fruitBowl.dueFruit());
    case Step::SauceHeld:
    case Step::FruitHeld:
    case Step::MilkHeld:
    case Step::SugarHeld:
    case Step::JarHeld:
    case Step::PortionHeld:
    case Step::PizzaHeld:
    case Step::GlassHeld: return carryTo(scene.dropTarget);
    // Steps without something in hand come here. A lock means that the scene is still busy, so the
    // finger stays off.
    default: return scene.touchLock ? letGo() : pickUp(scene);
  }
}

void expect(const TraceView& trace) {
  trace.expectGap("scene LunchView_Story", "LunchEating_1.mp3", 1);
  trace.expectInOrder({"LunchEating_2.mp3",   "LunchEating_3.mp3",      "scene LunchView",
                       "amazing.mp3",         "loop rubbing_soap.mp3",  "stop rubbing_soap.mp3",
                       "loop Tissue_SFX.mp3", "stop Tissue_SFX.mp3",    "starTouch.mp3",
                       "pop_up_close.mp3",    "knife_cut.mp3",          "spoon_stir.mp3",
                       "pop_up_close.mp3",    "pour_water.mp3",         "pour_seeds.mp3",
                       "loop mixer.mp3",      "stop mixer.mp3",         "pour_water.mp3",
                       "pour_seeds 2.mp3",    "eating-candy-38631.mp3", "drink-shake.mp3",
                       "cheer.mp3",           "store LevelOpen_5 true"});

  // Only the first two items of a category are free.
  trace.expectCount("store Color true", choice("colour", 2, 10) > 2);
  // The comparison counts as 0 or 1: pattern 2 expects no unlocking, pattern 3 expects one.
  trace.expectCount("store Pattern true", choice("pattern", 1, 10) > 2);
  trace.expectCount("store Stiker true", choice("sticker", 1, 10) > 2);

  trace.expectCount("knife_cut.mp3", 5 + 3);  // The banana's slices, then a stroke for each other fruit.
  trace.expectCount("spoon_stir.mp3", 2 * 2);
  // The lid is tapped to open, to close and to open again, so 6 sounds are expected.
  trace.expectCount("jump.mp3", 3 * 2);  // The lid bounces twice.
  trace.expectCount("pour_seeds 2.mp3", 4);
  trace.expectCount("eating-candy-38631.mp3", 4 + 1);
  // Plates, sponge, bubbles, card, fruits, pizza, ingredients, glass and toffee.
  trace.expectCount("tool_complete.mp3", 2 + 1 + 14 + 3 + 4 + 9 + 3 + 2);

  trace.expectGap("stop rubbing_soap.mp3", "MacroTool_Come.mp3", 1);
  trace.expectGap("knife_cut.mp3", "MacroTool_Come.mp3", 3.7);
  // Water is poured before the blending too. Cutting behind the mixer's stop makes the next gap
  // start at the pour that follows it.
  const TraceView serving = trace.after("stop mixer.mp3");
  // 5.5 seconds in total.
  serving.expectGap("pour_water.mp3", "pour_seeds 2.mp3", 4.5 + 1);
  serving.expectGap("pour_seeds 2.mp3", "open_the_popup.mp3", 8.5);
  serving.expectGap("drink-shake.mp3", "store LevelOpen_5 true", 3.5);
}

// Level 4 has a single played scene, and its trace must end by opening level 5.
const Level kLevel{4, {player(play)}, expect};

}  // namespace
}  // namespace quillmere::playtest
