// A character made of pictures on bones, read from a JSON file and an atlas.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace quillmere {

enum class Playback { Loop, Once };

// An unknown slot or animation is a FatalError.
class SkeletonNode : public Node {
 public:
  SkeletonNode(const std::string& json, const std::string& atlas);

  // Starts the animation from its beginning.
  void play(std::string_view animation, Playback playback = Playback::Loop);
  const std::string& animation() const;
  void setTimeScale(float scale);

  float slotAlpha(std::string_view slot) const;
  void setSlotAlpha(std::string_view slot, float alpha);
  void showSlots(std::initializer_list<std::string_view> slots);
  void hideSlots(std::initializer_list<std::string_view> slots);

  // The box of the present pose.
  Rect contentBox() const override;
  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere
