/*
 * Builds the skeleton with its unwanted slots hidden, and moves it about with matching animation
 * and footsteps.
 */
#include "levels/cooking/cook.h"

namespace quillmere::cooking {

SkeletonNode* addVuvo(Node& scene, const std::string& json, const std::string& atlas, Vec2 position) {
  SkeletonNode* vuvo = scene.addSkeleton(json, atlas, position);
  vuvo->hideSlots({"Fly1", "Fly2", "Rb_Back", "Ribbon", "Cloth_Pant", "Cloth_Top", "New_open2"});
  vuvo->hideSlots({"New_open1", "Old_S2", "Old_S1", "Fairy Dress", "Rb_Setted"});
  for (int spot = 1; spot <= 3; ++spot)
    vuvo->hideSlots({format("blood%d", spot), format("blood_Dawn%d", spot), format("leave%d", spot)});
  return vuvo;
}

SkeletonNode* addCook(Node& scene, Vec2 position) {
  SkeletonNode* cook = addVuvo(scene, "Fairy_cooking_view.json", "Fairy_cooking_view.atlas", position);
  cook->play("Normal");
  return cook;
}

// The walk takes 2 seconds whatever the distance, so a longer offset means a faster walk. The
// sound's id is kept so that just these footsteps are stopped on arrival, when the standing
// animation returns.
void walkBy(SkeletonNode* cook, Vec2 offset) {
  const SoundId footsteps = playSound("FootStep.mp3");
  cook->play("Walk");
  cook->run(moveBy(kWalkSeconds, offset), [cook, footsteps] {
    audio().stop(footsteps);
    cook->play("Normal");
  });
}

}  // namespace quillmere::cooking
