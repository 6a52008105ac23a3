/*
 * Puts the fairy in a scene with her flying clip playing and her later looks hidden, then loops
 * her flight until the caller stops it.
 */
#include "levels/fairy/flying_fairy.h"

namespace quillmere::fairy {

SkeletonNode* addFlyingFairy(Node& scene) {
  SkeletonNode* fairy = scene.addSkeleton("Fairy_Convert_View.json", "Fairy_Convert_View.atlas", {388, 137});
  fairy->play("Flying");
  // Her human clothes, her other faces, and the scrapes and leaves of her landing.
  fairy->hideSlots({"New_Close2", "Rb_Back",     "Ribbon",      "PAnt_Back", "Pant_S1",
                    "Pant_S2",    "Ready_Dress", "Cloth_Pant",  "Cloth_Top", "New_open2",
                    "New_Close1", "New_open1",   "SAd",         "open",      "Rb_Setted",
                    "eyebrow2",   "blood_Dawn3", "blood_Dawn2", "blood1",    "blood2",
                    "blood3",     "blood_Dawn1", "leave1",      "leave2",    "leave3"});
  // The zero-second scales turn her round: mirrored for the two legs rightward, plain again before
  // the next lap's long leg back left.
  fairy->run(forever(moveTo(3, {188, 137}), scaleTo(0, Vec2{-1, 1}), moveTo(2, {468, 237}),
                     moveTo(2, {588, 137}), scaleTo(0, 1)));
  return fairy;
}

}  // namespace quillmere::fairy
