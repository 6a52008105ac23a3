// A character made of pictures on bones, read from a JSON file and an atlas.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/pose.h"

namespace quillmere {

class Texture;

enum class Playback { Loop, Once };

// An unknown slot or animation is a FatalError.
class SkeletonNode : public Node {
 public:
  SkeletonNode(const std::string& json, const std::string& atlas);

  // Starts the animation from its beginning.
  void play(std::string_view animation, Playback playback = Playback::Loop);
  const std::string& animation() const { return playingName; }
  void setTimeScale(float scale) { timeScale = scale; }

  // An alpha that is set here holds through every animation, and reads back exactly, even outside 0 to 1.
  float slotAlpha(std::string_view slot) const;
  void setSlotAlpha(std::string_view slot, float alpha);
  void showSlots(std::initializer_list<std::string_view> slots);
  void hideSlots(std::initializer_list<std::string_view> slots);

  const Skeleton& skeleton() const { return data; }
  // The box of the present pose, without the slots that are at alpha 0.
  Rect contentBox() const override;
  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  void advance(float seconds) override { clock += seconds * timeScale; }
  std::size_t slotIndex(std::string_view slot) const;
  std::vector<PosedSlot> presentPose() const;
  std::vector<PosedSlot> shownSlots() const;

  std::string source;
  Skeleton data;
  std::vector<std::shared_ptr<const Texture>> pages;
  std::vector<std::optional<float>> slotAlphas;

  std::string playingName;
  const Skeleton::Animation* playing;
  bool looping = false;
  double clock = 0;
  float timeScale = 1;
};

}  // namespace quillmere
