// A picture of which only a part shows, according to a percentage.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class ProgressBar : public Node {
 public:
  // The shown part grows from `midpoint` (0..1 across the picture) along the axes where `changeRate` is 1.
  ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate);

  float percentage() const;
  void setPercentage(float percentage);

  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere
