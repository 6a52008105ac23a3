// A node that keeps and draws round-ended line segments.
#pragma once

#include "engine/scene/node.h"

namespace quillmere {

class LineNode : public Node {
 public:
  void addSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear();

  void draw(Canvas& canvas, const Transform& toTarget) const override;
};

}  // namespace quillmere
