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
  Node* parent() const { return parentNode; }
  // Whether the node is in a running scene. Its actions and timers wait until it is.
  bool onStage() const { return inRunningScene; }
  // Back to front: by local z, then in the order of adding.
  const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }

  Vec2 position() const { return positionInParent; }
  void setPosition(Vec2 position) { positionInParent = position; }
  Vec2 scale() const { return scaleFactors; }
  void setScale(float scale) { scaleFactors = {scale, scale}; }
  void setScale(Vec2 scale) { scaleFactors = scale; }
  float rotation() const { return turnAngle; }
  void setRotation(float degreesClockwise) { turnAngle = degreesClockwise; }
  // Degrees about the x and the y axis. It shows in drawing only, and boxes ignore it.
  Vec2 tilt() const { return tiltAngles; }
  void setTilt(Vec2 degrees) { tiltAngles = degrees; }
  // Further degrees of rotation for one axis alone: `x` turns the upright one and `y` the level one, so a
  // `y` of 180 mirrors left and right.
  void setSkew(Vec2 degrees) { skewAngles = degrees; }
  Vec2 anchor() const { return anchorShare; }
  void setAnchor(Vec2 anchor) { anchorShare = anchor; }
  Size size() const { return contentSize; }
  void setSize(Size size) { contentSize = size; }

  bool visible() const { return ownVisibility; }
  void setVisible(bool visible) { ownVisibility = visible; }
  // Whether the node and all its ancestors are visible.
  bool visibleInTree() const;
  Opacity opacity() const { return ownOpacity; }
  virtual void setOpacity(Opacity opacity) { ownOpacity = opacity; }
  Color color() const { return ownTint; }
  void setColor(Color tint) { ownTint = tint; }
  int z() const { return localOrder; }
  void setZ(int z);
  int globalZ() const { return globalOrder; }
  void setGlobalZ(int z) { globalOrder = z; }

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
  bool idle() const { return actionCount == 0; }

  void listenToTouches(Touches mode) { touchListening = mode; }
  void listenToKeys() { keyListening = true; }
  std::optional<Touches> touchMode() const { return touchListening; }
  bool listensToKeys() const { return keyListening; }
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
  // From now on the position is that of the lower left corner, whatever the anchor.
  void placeByCorner() { placedByCorner = true; }

 private:
  friend class InputDispatcher;
  friend class SceneRunner;
  friend class Scheduler;

  void adopt(std::unique_ptr<Node> child, int z);
  void apply(Vec2 position, const NodeSetup& setup);
  void insertChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> takeChild(const Node& child);
  void setOnStage(bool onStage);
  void leaveEngine();

  Node* parentNode = nullptr;
  std::vector<std::unique_ptr<Node>> childNodes;
  int childrenAdded = 0, orderOfAdding = 0, localOrder = 0, globalOrder = 0;

  Vec2 positionInParent, scaleFactors{1, 1}, tiltAngles, skewAngles, anchorShare;
  float turnAngle = 0;
  Size contentSize;
  bool placedByCorner = false;

  bool ownVisibility = true;
  Opacity ownOpacity = 255;
  Color ownTint;

  int actionCount = 0;
  std::optional<Touches> touchListening;
  bool keyListening = false;
  bool inRunningScene = false;
  bool knownToEngine = false;  // The scheduler or the input dispatcher may hold a pointer to it.
};

}  // namespace quillmere
