// The base of everything in a scene: a place in the tree, a transform, running actions and input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/action.h"
#include "engine/scene/input.h"

namespace quillmere {

class Canvas;
class Layer;
class ParticleSystem;
class SkeletonNode;
class Sprite;

// How a new child starts out, where that is not the usual.
struct NodeSetup {
  int z = 0;
  float scale = 1;
  float rotation = 0;
  std::optional<Vec2> anchor = {};
  Opacity opacity = 255;
  bool visible = true;
};

// Names one started action, so that it can be stopped alone.
enum class ActionId : std::uint64_t { None };

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. A parent owns its children.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = 0) {
    T* added = child.get();
    adopt(std::move(child), z);
    return added;
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child, Vec2 position, const NodeSetup& setup = {}) {
    child->apply(position, setup);
    return addChild(std::move(child), setup.z);
  }
  Sprite* addSprite(const std::string& picture, Vec2 position, const NodeSetup& setup = {});
  ParticleSystem* addParticles(const std::string& file, Vec2 position, const NodeSetup& setup = {});
  SkeletonNode* addSkeleton(const std::string& json, const std::string& atlas, Vec2 position,
                            const NodeSetup& setup = {});
  Layer* addLayer(const NodeSetup& setup = {});
  // The node stops and leaves the tree at once, and is deleted at the end of the frame.
  void removeFromParent();
  Node* parent() const;
  // Back to front: by local z, then in the order of adding.
  const std::vector<std::unique_ptr<Node>>& children() const;

  Vec2 position() const;
  void setPosition(Vec2 position);
  Vec2 scale() const;
  void setScale(float scale);
  void setScale(Vec2 scale);
  float rotation() const;
  void setRotation(float degreesClockwise);
  // Degrees about the x and the y axis.
  Vec2 tilt() const;
  void setTilt(Vec2 degrees);
  Vec2 skew() const;
  void setSkew(Vec2 degrees);
  Vec2 anchor() const;
  void setAnchor(Vec2 anchor);
  Size size() const;
  void setSize(Size size);

  bool visible() const;
  void setVisible(bool visible);
  Opacity opacity() const;
  virtual void setOpacity(Opacity opacity);
  Color color() const;
  void setColor(Color tint);
  int tag() const;
  void setTag(int tag);
  int z() const;
  void setZ(int z);
  int globalZ() const;
  void setGlobalZ(int z);

  // The node's own content, in its own space.
  virtual Rect contentBox() const;
  // The box around that content in the parent's space, whatever the visibility, children and ancestors.
  Rect box() const;
  bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }
  bool overlaps(const Node* other) const { return box().intersects(other->box()); }
  Transform toParent() const;
  Transform toScreen() const;
  // Under a scale of 0 the result lies far outside everything.
  Vec2 toLocal(Vec2 screenPoint) const;

  ActionId run(Action action);
  // Runs the actions as one sequence.
  template <class... Rest>
  ActionId run(Action first, Action second, Rest... rest) {
    return run(sequence(std::move(first), std::move(second), std::move(rest)...));
  }
  void stopAction(ActionId id);
  void stopActions();
  bool idle() const;

  void listenToTouches(Touches mode);
  void listenToKeys();
  // Returning true claims the touch, so that its moves and its end follow.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onKeyReleased(int /*keyCode*/) {}

  // Draws the node's own content, not its children.
  virtual void draw(Canvas&, const Transform& /*toTarget*/) const {}

 protected:
  // For nodes with a life of their own, such as particles: called each frame after the timers, once
  // switched on.
  void setAdvancing(bool advancing);
  virtual void advance(float /*seconds*/) {}

 private:
  void adopt(std::unique_ptr<Node> child, int z);
  void apply(Vec2 position, const NodeSetup& setup);
};

}  // namespace quillmere
