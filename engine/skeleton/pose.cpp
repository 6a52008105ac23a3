/*
 * Works out the transform of each bone first, then uses them to place the attachments that the
 * slots show. Both passes take the length of the result so far as the index under which keys are
 * looked up, so each bone or slot must push exactly one entry, in the skeleton's order.
 */
#include "engine/skeleton/pose.h"

namespace quillmere {
namespace {

// A timeline with no key reached yet leaves its part of the setup pose alone. A setup scale of 2
// under a key of 1.5 gives 3.
void applyKeys(Skeleton::Placement& placement, const Skeleton::BoneKeys& keys, float time) {
  if (const auto turn = valueAt(keys.rotate, time)) placement.rotation += (*turn)[0];
  if (const auto move = valueAt(keys.translate, time)) placement.position += {(*move)[0], (*move)[1]};
  if (const auto factor = valueAt(keys.scale, time))
    placement.scale = {placement.scale.x * (*factor)[0], placement.scale.y * (*factor)[1]};
}

std::vector<Transform> poseBones(const Skeleton& skeleton, const Skeleton::Animation& animation, float time) {
  std::vector<Transform> posed;
  posed.reserve(skeleton.bones.size());
  for (const Skeleton::Bone& bone : skeleton.bones) {
    Skeleton::Placement placement = bone.setup;
    if (const auto keys = animation.bones.find(posed.size()); keys != animation.bones.end())
      applyKeys(placement, keys->second, time);
    // A parent comes earlier in the list, so its entry is ready and already includes its own
    // ancestors.
    posed.push_back(bone.parent ? posed[*bone.parent] * placement.transform() : placement.transform());
  }
  return posed;
}

}  // namespace

std::vector<PosedSlot> pose(const Skeleton& skeleton, const Skeleton::Animation& animation, float time) {
  const std::vector<Transform> bones = poseBones(skeleton, animation, time);
  std::vector<PosedSlot> posed;
  posed.reserve(skeleton.slots.size());
  for (const Skeleton::Slot& slot : skeleton.slots) {
    Skeleton::Shown shown = slot.shown;
    SlotColor color = slot.color;
    if (const auto keys = animation.slots.find(posed.size()); keys != animation.slots.end()) {
      // A key whose value is empty hides the slot, whereas no key yet keeps the setup's choice.
      if (const auto* key = keyAt(keys->second.attachment, time)) shown = key->value;
      color = valueAt(keys->second.color, time).value_or(color);
    }
    // This points into the skeleton, which must outlive the result and keep its attachments in
    // place.
    const Skeleton::Attachment* attachment = shown ? &slot.attachments[*shown] : nullptr;
    posed.push_back({attachment, attachment ? bones[slot.bone] * attachment->toBone : Transform{}, color});
  }
  return posed;
}

}  // namespace quillmere
