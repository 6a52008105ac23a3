/*
 * Adds the two skeletons mirrored and slowed to 0.3. The offset is added for her and subtracted
 * for him: {-500, 0} puts her at x -277.634 and him at 1020.
 */
#include "levels/lunch/couple.h"

namespace quillmere::lunch {

Couple addCouple(Node& scene, Vec2 aside) {
  const Couple couple{
      .girlSkeleton = scene.addSkeleton("girl.json", "girl.atlas", Vec2{222.366f, 116.618f} + aside),
      .boySkeleton = scene.addSkeleton("lunch_view.json", "lunch_view.atlas", Vec2{520, 83} - aside)};
  for (SkeletonNode* skeleton : {couple.girlSkeleton, couple.boySkeleton}) {
    skeleton->setScale({-1, 1});
    skeleton->setTimeScale(0.3f);
    skeleton->play("Normal");
  }
  return couple;
}

}  // namespace quillmere::lunch
