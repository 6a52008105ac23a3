/*
 * Plays skeleton animations by computing the pose afresh from the clock whenever it is needed.
 * `presentPose` poses the slots and applies the alphas set by hand, `shownSlots` drops what cannot
 * be seen, and both `draw` and `contentBox` work from that, so the box follows the animation.
 * Entries of `slotAlphas` and of the pose are matched by their index in `data.slots`.
 */
#include "engine/nodes/skeleton_node.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/draw/texture_cache.h"
#include "engine/platform/read_resource.h"

namespace quillmere {
namespace {

// Stands in until `play` is called, so that `playing` is never null.
const Skeleton::Animation kSetupPose;

Rect around(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

std::uint8_t dimmed(std::uint8_t byte, float factor) {
  // The factor is clamped first, because alphas set by hand may lie outside 0 to 1 and the product
  // must fit a byte. A factor of 0.5 turns 255 into 128.
  return static_cast<std::uint8_t>(std::lround(byte * std::clamp(factor, 0.f, 1.f)));
}

}  // namespace

SkeletonNode::SkeletonNode(const std::string& json, const std::string& atlas)
    : source(json), playing(&kSetupPose) {
  // The atlas comes first, since reading the skeleton needs its regions.
  const Atlas regions = readResource(atlas, readAtlas);
  data = readResource(json, [&](std::string_view text) { return readSkeleton(text, regions); });
  for (const Atlas::Page& page : regions.pages) {
    // Pages keep the atlas's order, because `draw` picks them by the region's page number.
    pages.push_back(textureCache().get(page.picture));
    if (pages.back()->size() != page.size)
      throw FatalError(atlas + ": " + page.picture + " has another size");
  }
  // An empty entry leaves the slot's alpha to the animation.
  slotAlphas.resize(data.slots.size());
  setAdvancing(true);
}

void SkeletonNode::play(std::string_view animation, Playback playback) {
  const auto found = data.animations.find(animation);
  if (found == data.animations.end())
    throw FatalError(source + " has no animation \"" + std::string(animation) + '"');
  // Nothing changes before the name is found, so after a failed call the former animation plays
  // on.
  playingName = found->first;
  playing = &found->second;
  looping = playback == Playback::Loop;
  clock = 0;
}

std::size_t SkeletonNode::slotIndex(std::string_view slot) const {
  const auto found = std::ranges::find(data.slots, slot, &Skeleton::Slot::name);
  if (found == data.slots.end()) throw FatalError(source + " has no slot \"" + std::string(slot) + '"');
  return static_cast<std::size_t>(found - data.slots.begin());
}

float SkeletonNode::slotAlpha(std::string_view slot) const {
  const std::size_t index = slotIndex(slot);
  // Without an alpha set by hand, the whole pose is computed to read this one.
  return slotAlphas[index] ? *slotAlphas[index] : presentPose()[index].color[3];
}

void SkeletonNode::setSlotAlpha(std::string_view slot, float alpha) { slotAlphas[slotIndex(slot)] = alpha; }

void SkeletonNode::showSlots(std::initializer_list<std::string_view> slots) {
  for (std::string_view slot : slots) setSlotAlpha(slot, 1);
}

void SkeletonNode::hideSlots(std::initializer_list<std::string_view> slots) {
  for (std::string_view slot : slots) setSlotAlpha(slot, 0);
}

std::vector<PosedSlot> SkeletonNode::presentPose() const {
  // A looping clock of 2.5 with a duration of 1 gives 0.5. A duration of 0 is kept out, as the
  // remainder would not be a number. Played once, the time simply runs on past the end.
  const double time = looping && playing->duration > 0 ? std::fmod(clock, playing->duration) : clock;
  std::vector<PosedSlot> slots = pose(data, *playing, static_cast<float>(time));
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i].color[3] = slotAlphas[i].value_or(slots[i].color[3]);
  return slots;
}

std::vector<PosedSlot> SkeletonNode::shownSlots() const {
  std::vector<PosedSlot> slots = presentPose();
  std::erase_if(slots, [](const PosedSlot& slot) { return !slot.attachment || slot.color[3] <= 0; });
  return slots;
}

Rect SkeletonNode::contentBox() const {
  // Starts without a box rather than an empty one, which would stretch the result to the origin.
  std::optional<Rect> all;
  for (const PosedSlot& slot : shownSlots()) {
    const Rect part = slot.toSkeleton.apply(slot.attachment->area);
    all = all ? around(*all, part) : part;
  }
  return all.value_or(Rect{});
}

void SkeletonNode::draw(Canvas& canvas, const Transform& toTarget) const {
  const Color tint = color();
  // Slots are painted in the pose's order, so later ones cover earlier ones.
  for (const PosedSlot& slot : shownSlots()) {
    const auto [red, green, blue, alpha] = slot.color;
    const Atlas::Region& region = slot.attachment->region;
    canvas.drawQuad(
        *pages[region.page], region.source, slot.attachment->area, toTarget * slot.toSkeleton,
        {{dimmed(tint.r, red), dimmed(tint.g, green), dimmed(tint.b, blue)}, dimmed(opacity(), alpha)});
  }
}

}  // namespace quillmere
