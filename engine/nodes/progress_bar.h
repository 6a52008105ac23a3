// A picture of which only a part shows, according to a percentage.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace quillmere {

class Texture;

class ProgressBar : public Node {
 public:
  // The shown part grows from `midpoint` (0..1 across the picture) along the axes where `changeRate` is 1.
  ProgressBar(const std::string& picture, Vec2 midpoint, Vec2 changeRate);

  // Keeps the percentage.
  void setPicture(const std::string& picture);
  float percentage() const { return percent; }
  void setPercentage(float percentage);

  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  std::shared_ptr<const Texture> texture;
  Vec2 origin, rate;
  float percent = 0;
};

}  // namespace quillmere
