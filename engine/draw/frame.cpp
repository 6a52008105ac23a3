/*
 * Flattens the visible part of a node tree into a list, sorts it by global z and draws it in that
 * order, rebuilding the clip only where it changes. Each item carries its finished transform,
 * perspective and clip, so the sort can part it from its ancestors without harm. A whole frame
 * adds a clear before the tree and the veil after it, then flushes the quads still waiting.
 */
#include "engine/draw/frame.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/renderer.h"
#include "engine/nodes/clipping_node.h"
#include "engine/scene/node.h"

namespace quillmere {
namespace {

// A node with all that its ancestors do to it.
struct Placed {
  const Node* node = nullptr;
  Transform toTarget;
  Perspective perspective;
  const Placed* clip = nullptr;  // The stencil of the nearest clipping ancestor; its own clip is the next.
};

Placed place(const Node& node, const Placed& parent) {
  const Transform toTarget = parent.toTarget * node.toParent();
  if (node.tilt() == Vec2{}) return {&node, toTarget, parent.perspective, parent.clip};
  // The tilt acts after `toTarget`, so its pivot, the anchor, must be in the target's space too.
  const Vec2 pivot =
      toTarget.apply(Vec2{node.anchor().x * node.size().width, node.anchor().y * node.size().height});
  return {&node, toTarget, parent.perspective * Perspective::tilted(pivot, node.tilt()), parent.clip};
}

class DrawList {
 public:
  explicit DrawList(const Node& root) {
    collect(root, {});
    std::ranges::stable_sort(items, {}, [](const Placed& item) { return item.node->globalZ(); });
  }

  void drawOn(Canvas& canvas) const {
    const Placed* clip = nullptr;
    for (const Placed& item : items) {
      if (item.clip != clip) clipTo(clip = item.clip, canvas);
      drawNode(item, canvas);
    }
    clipTo(nullptr, canvas);
    canvas.setPerspective({});
  }

 private:
  void collect(const Node& node, const Placed& parent) {
    if (!node.visible() || node.scale().x == 0 || node.scale().y == 0) return;
    const Placed self = place(node, parent);
    Placed inside = self;
    if (const auto* clipping = dynamic_cast<const ClippingNode*>(&node)) {
      // Placed under the node itself, so the stencil moves with it and its own `clip` leads on to
      // the outer stencils. The node is listed as `self`, which its own stencil does not cut.
      inside.clip = &stencils.emplace_back(place(clipping->stencil(), self));
    }
    const auto& children = node.children();
    auto child = children.begin();
    // This split needs the children sorted by z: the loop stops at the first that is not negative.
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, inside);
    items.push_back(self);
    for (; child != children.end(); ++child) collect(**child, inside);
  }

  static void drawNode(const Placed& item, Canvas& canvas) {
    canvas.setPerspective(item.perspective);
    item.node->draw(canvas, item.toTarget);
  }

  // Masks can only narrow the clip, so a change starts from none and draws the whole chain again.
  static void clipTo(const Placed* stencil, Canvas& canvas) {
    canvas.renderer().removeClip();
    for (; stencil; stencil = stencil->clip) {
      canvas.renderer().beginMask();
      drawNode(*stencil, canvas);
      canvas.renderer().endMask();
    }
  }

  std::vector<Placed> items;
  std::deque<Placed> stencils;  // A deque, because the items point into it.
};

}  // namespace

void drawTree(const Node& root, Canvas& canvas) {
  if (canvas.renderer().draws()) DrawList(root).drawOn(canvas);
}

void drawFrame(Renderer& renderer, const Node* scene, Size window, Size frame, Opacity veil) {
  if (frame.width < 1 || frame.height < 1) return;
  Canvas canvas(renderer, window, frame);
  renderer.clear({0, 0, 0, 255});
  if (scene) drawTree(*scene, canvas);
  canvas.fill({kBlack, veil});
  renderer.flush();
}

Image readFrame(Renderer& renderer, Size frame) {
  renderer.setTarget(TextureId::None, frame);
  return renderer.readPixels();
}

}  // namespace quillmere
