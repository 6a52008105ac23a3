// Plays level 7.
#include "levels/cooking/eating_view.h"
#include "levels/cooking/food_making_view.h"
#include "levels/cooking/fruit_making_view.h"
#include "tests/playtest/player.h"

namespace quillmere::playtest {
namespace {

using namespace cooking;

// With empty hands it grabs what the scene offers, or lets go while touches are locked. With
// something in hand it rubs or carries, whichever the carried thing asks for.
Move followOffer(const CookingScene& scene) {
  const Carry& carry = scene.carried;
  if (!scene.holding) return scene.touchLock ? letGo() : grab(scene.offer.wanted);
  if (carry.onRub) return rub(carry.target, -carry.grip);
  // What must reach the target is the probe. If the tool is its own probe, the grip is subtracted;
  // otherwise the probe rides on the tool and the rider's offset is subtracted.
  return carryTo(carry.target, carry.probe == carry.tool ? -carry.grip : -carry.rider.offset);
}

// The seed decides how many ingredients go in, and which.
Move choose(const Picker& picker, const std::string& dish) {
  // The count is drawn between kFewest and 8 under a label of its own, so it stays the same while
  // doneCount climbs towards it.
  if (picker.doneCount >= choice(dish + " count", Picker::kFewest, 8)) return tap(picker.pickerDoneButton);

  // The label includes doneCount, so each ingredient gets its own draw. If that one is already in,
  // the loop below steps to the next number, and kCount wraps round to 0 + 1 = 1. It ends only if
  // some ingredient has not been added yet.
  int wanted = choice(format("%s %d", dish.c_str(), picker.doneCount), 1, Picker::kCount);
  while (picker.isAdded(wanted)) wanted = wanted % Picker::kCount + 1;
  // Items count from 1 and pages from 0: item kPageSize is the last on page 0, and the one after
  // it opens page 1.
  const int page = (wanted - 1) / Picker::kPageSize;
  if (page == picker.page) return grab(picker.thumbs[wanted]);
  return tap(page > picker.page ? picker.pickerNextButton : picker.pickerPreviousButton);
}

// The picker is used only when touches are free and nothing is offered. A lock or an offer takes
// precedence.
Move cook(const Kitchen& scene, const std::string& dish) {
  return scene.touchLock || scene.offer.wanted ? followOffer(scene) : choose(scene.picker, dish);
}

Move playSoup(const Food_Making_View& scene) { return cook(scene, "soup"); }

Move playSmoothie(const Fruit_Making_View& scene) {
  // The lid on the jar and the button are drawn as parts of the blender.
  const Node* wanted = scene.offer.wanted;
  // These two are grabbed by their place instead of by node; everything else goes the common way
  // through cook.
  if (!scene.touchLock && (wanted == scene.blender.lidInHand || wanted == scene.blender.blenderSwitch))
    return grab(placeOf(wanted));
  return cook(scene, "smoothie");
}

// There are no ingredients to choose at the meal, so the offers alone lead through it.
Move playMeal(const Eating_View& scene) { return followOffer(scene); }

// Holds for both kitchens, since the soup and the smoothie each begin with two things washed under
// the tap.
void expectWashing(const TraceView& kitchen) {
  for (const char* onceForEach : {"pop_up_open.mp3", "loop OJY_Water_Tap.mp3", "pop_up_close.mp3"})
    kitchen.expectCount(onceForEach, 2);
  kitchen.expectGap("stop OJY_Water_Tap.mp3", "pop_up_close.mp3", 1.7);
}

void expectSoup(const TraceView& soup) {
  expectWashing(soup);
  soup.expectInOrder({"pop_up_close.mp3", "FootStep.mp3", "cutfood_Tamsk.mp3", "peel_carrot.mp3",
                      "cutfood_Tamsk.mp3", "loop gas_burning.mp3", "FMV_vegiesaddtoOil.mp3",
                      "bowl_mix_new.mp3", "stop gas_burning.mp3", "loop liquid_pour.mp3"});
  soup.expectCount("cutfood_Tamsk.mp3", 3 + 4);
  soup.expectCount("peel_carrot.mp3", 5);
  // Draws under the same label and range as choose does for the soup, so the expected number
  // follows the seed.
  soup.expectCount("FMV_vegiesaddtoOil.mp3", choice("soup count", Picker::kFewest, 8));
  soup.expectGap("peel_carrot.mp3", "tool_back.mp3", 3);
  soup.expectGap("loop liquid_pour.mp3", "stop liquid_pour.mp3", 2);
}

void expectSmoothie(const TraceView& smoothie) {
  expectWashing(smoothie);
  smoothie.expectInOrder({"cutfood_Tamsk.mp3", "Panel Entry.mp3", "loop milk_pour_sd.mp3", "loop sugar.mp3",
                          "loop Mixture.mp3", "stop Mixture.mp3", "loop milk_pour_sd.mp3"});
  smoothie.expectCount("cutfood_Tamsk.mp3", 3 + 5);
  smoothie.expectGap("loop sugar.mp3", "stop sugar.mp3", 2);
}

void expectMeal(const TraceView& meal) {
  meal.expectGap("FootStep.mp3", "Entry_SFX.mp3", 3.4);
  meal.expectCount("Entry_SFX.mp3", Meal::kFoods);
  meal.expectCount("loop drinkVelmo.mp3", Meal::kSpoonfuls);
  meal.expectCount("loop eating.mp3", 2);
  meal.expectGap("loop drinking.mp3", "stop drinking.mp3", 2);
  meal.expectGap("tool_back.mp3", "cheer.mp3", 1.3);
  meal.expectCount("store LevelOpen_8 true", 1);
}

void expect(const TraceView& trace) {
  constexpr const char *kSoup = "scene Food_Making_View", *kSmoothie = "scene Fruit_Making_View",
                       *kMeal = "scene Eating_View";
  trace.expectGap("scene Food_View_Story", "FMV_tts_1.mp3", 1);
  trace.expectInOrder({"FMV_tts_2.mp3", "FMV_tts_3.mp3", "FMV_tts_4.mp3", "FMV_tts_5.mp3", kSoup});
  trace.expectGap(kSoup, "tool_come.mp3", 2.1);
  // Each scene is checked on its own stretch of the trace. Both kitchens share sounds, such as the
  // cutting and the washing, and a count over the whole trace would mix them.
  expectSoup(trace.after(kSoup).before(kSmoothie));
  // Starts behind the pouring, because earlier bubble pops belong to other steps.
  trace.after("stop liquid_pour.mp3").expectGap("bubble_pop.mp3", kSmoothie, 1.6);
  expectSmoothie(trace.after(kSmoothie).before(kMeal));
  trace.after("stop Mixture.mp3").expectGap("bubble_pop.mp3", kMeal, 5.7);
  expectMeal(trace.after(kMeal));
}

// One player for each scene type that is played; the story before them has none.
const Level kLevel{7, {player(playSoup), player(playSmoothie), player(playMeal)}, expect};

}  // namespace
}  // namespace quillmere::playtest
