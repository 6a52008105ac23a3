// A node that keeps and draws round-ended line segments.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace quillmere {

class Texture;

class LineNode : public Node {
 public:
  void addSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear();

  void draw(Canvas& canvas, const Transform& toTarget) const override;

 private:
  struct Segment {
    Vec2 from, to;
    float radius;
    Color color;
  };

  std::vector<Segment> segments;
  std::map<float, std::shared_ptr<const Texture>> discs;  // By radius.
};

}  // namespace quillmere
