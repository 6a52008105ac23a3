// What a skeleton file describes, and its reader. Angles are degrees, counter-clockwise, and y points up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/timeline.h"

namespace quillmere {

// Red, green, blue and alpha, from 0 to 1.
using SlotColor = std::array<float, 4>;

struct Skeleton {
  // Scaled, then turned, then moved.
  struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale = {1, 1};

    Transform transform() const;
  };

  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // Always an earlier bone.
    Placement setup;
  };

  struct Attachment {
    std::string name;
    Atlas::Region region;
    Rect area;  // Where the region is drawn, in the space that `toBone` places.
    Transform toBone;
  };

  // One of a slot's attachments, or none.
  using Shown = std::optional<std::size_t>;

  struct Slot {
    std::string name;
    std::size_t bone = 0;
    SlotColor color = {1, 1, 1, 1};
    std::vector<Attachment> attachments = {};
    Shown shown = {};
  };

  // Turns and moves add to the setup pose, and scales multiply it.
  struct BoneKeys {
    Timeline<std::array<float, 1>> rotate;
    Timeline<std::array<float, 2>> translate, scale;
  };

  struct SlotKeys {
    Timeline<Shown> attachment;
    Timeline<SlotColor> color;
  };

  struct Animation {
    float duration = 0;  // The time of its last key.
    std::map<std::size_t, BoneKeys> bones;
    std::map<std::size_t, SlotKeys> slots;
  };

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // Back to front.
  std::map<std::string, Animation, std::less<>> animations;
};

// Reads the text of a JSON file. Throws a FatalError that names what is wrong or not supported.
Skeleton readSkeleton(std::string_view json, const Atlas& atlas);

}  // namespace quillmere
