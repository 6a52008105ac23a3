// A node whose children show only where a stencil's picture is not fully transparent.
#pragma once

#include "engine/scene/node.h"

namespace quillmere {

class ClippingNode final : public Node {
 public:
  // The stencil is owned elsewhere in the same scene. It clips with its present picture, placed as if it
  // were a child of this node.
  explicit ClippingNode(const Node* stencil) : stencilNode(stencil) {}

  const Node& stencil() const { return *stencilNode; }

 private:
  const Node* stencilNode;
};

}  // namespace quillmere
