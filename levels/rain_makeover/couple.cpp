/*
 * Puts the boy, the girl and the rain into a scene, and dresses the girl by setting the alpha of
 * her skeleton's slots. Both dressing functions go through the whole of `kChoices`, so a new
 * choice clears the old one and nobody has to remember it. `addGirl` calls them with 0, which
 * matches no choice, so she starts with no make-up and no coat.
 */
#include "levels/rain_makeover/couple.h"

namespace quillmere::rain_makeover {
namespace {

// The skeleton spells a few of the raincoats' slots its own way.
std::string coatSlot(int number) {
  // So 2 gives "R_coat_2", 5 gives "Rain_coat_5", and 6 gives "Rain_coat__6" with two underscores.
  if (number == 2) return "R_coat_2";
  return number == 6 || number == 7 ? format("Rain_coat__%d", number) : format("Rain_coat_%d", number);
}

std::string leftSleeveSlot(int number) {
  return number == 2 ? "R_Left_sleeve_2" : format("R_left_sleeve_%d", number);
}

}  // namespace

SkeletonNode* addBoy(Node& scene, const char* animation) {
  SkeletonNode* boy = scene.addSkeleton("Boy_girl_makeup_view.json", "Boy_girl_makeup_view.atlas", kBoyPlace,
                                        {.scale = kCoupleScale});
  boy->play(animation);
  return boy;
}

SkeletonNode* addGirl(Node& scene) {
  SkeletonNode* girl = scene.addSkeleton("Girl_Makeup_view_spine.json", "Girl_Makeup_view_spine.atlas",
                                         {550, 102}, {.scale = kCoupleScale});
  girl->play("Sad");
  // The play scene brings these in later: combing fades in the hair, and the dress shows its three
  // slots once it has landed.
  girl->hideSlots({"Normal_hair", "G_new_d_right_sleeve", "G_new_dress_top", "G_new_d_left_sleeve"});
  for (int style : kShoeStyles) girl->hideSlots({format("Shoes_%d_use", style), format("Shoes_%d_h", style)});
  wearOnly(*girl, "Eyelash_use_%d", 0);
  wearOnly(*girl, "Lips_use_%d", 0);
  wearOnly(*girl, "Blush_use_%d", 0);
  wearRaincoat(*girl, 0);
  return girl;
}

void addRain(Node& scene) { scene.addParticles("QOX_RainNew11.plist", {538, 1038}); }

void wearOnly(SkeletonNode& girl, NumberedName slots, int number) {
  for (int choice : kChoices) girl.setSlotAlpha(slots(choice), choice == number);
}

void wearRaincoat(SkeletonNode& girl, int number) {
  // Coats and left sleeves need this loop of their own, because no single numbered pattern spells
  // all their names.
  for (int choice : kChoices) {
    girl.setSlotAlpha(coatSlot(choice), choice == number);
    girl.setSlotAlpha(leftSleeveSlot(choice), choice == number);
  }
  wearOnly(girl, "R_right_sleeve_%d", number);
  wearOnly(girl, "R_cap_back_%d", number);
  wearOnly(girl, "R_cap_front_%d", number);
}

void changeAlpha(SkeletonNode& girl, std::string_view slot, double by) {
  girl.setSlotAlpha(slot, static_cast<float>(girl.slotAlpha(slot) + by));
}

}  // namespace quillmere::rain_makeover
