/*
 * Keeps the tree of nodes, works out their transforms and ties them to the scheduler and the input
 * dispatcher. Children stay sorted by z and then by order of adding, and a change of z reinserts
 * the child. `setOnStage` spreads from a node to its descendants, and leaving the stage makes the
 * engine forget each of them. `toScreen` multiplies the `toParent` transforms up to the root, and
 * `toLocal` inverts the product.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/scheduler.h"

namespace quillmere {
namespace {

// The x axis after a clockwise turn. Worked out in double, so that quarter turns leave boxes exact.
Vec2 turnedAxis(float degrees) {
  if (degrees == 0) return {1, 0};
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(-std::sin(radians))};
}

}  // namespace

Node::Node() = default;
Node::~Node() { leaveEngine(); }

void Node::leaveEngine() {
  // Clearing the flag keeps the destructor from repeating the work. A node that the engine never
  // met skips the accessors, which throw when no engine runs.
  if (!std::exchange(knownToEngine, false)) return;
  scheduler().forget(*this);
  inputDispatcher().forget(*this);
}

void Node::setOnStage(bool onStage) {
  inRunningScene = onStage;
  if (!onStage) leaveEngine();
  for (auto& child : childNodes) child->setOnStage(onStage);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parentNode = this;
  child->localOrder = z;
  child->orderOfAdding = ++childrenAdded;
  if (inRunningScene) child->setOnStage(true);
  insertChild(std::move(child));
}

void Node::insertChild(std::unique_ptr<Node> child) {
  const auto rank = [](const auto& node) { return std::pair(node->localOrder, node->orderOfAdding); };
  // Ranks are unique within a parent, since the number of adding grows with each child. With (0,
  // 1), (0, 3) and (5, 2) in place, (0, 4) goes in before (5, 2).
  const auto place = std::ranges::upper_bound(childNodes, rank(child), {}, rank);
  childNodes.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeChild(const Node& child) {
  // `child` must be in the list, as the result is used untested.
  const auto place = std::ranges::find(childNodes, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> taken = std::move(*place);
  childNodes.erase(place);
  return taken;
}

void Node::removeFromParent() {
  if (!parentNode) return;
  // Actions and touches are dropped now, while `discard` takes over the memory, so a handler of
  // this very node can still return.
  setOnStage(false);
  sceneRunner().discard(std::exchange(parentNode, nullptr)->takeChild(*this));
}

void Node::setZ(int z) {
  // The new z is stored before the reinsertion, which sorts by it. The number of adding stays, so
  // the node finds its old place among equals.
  if (std::exchange(localOrder, z) != z && parentNode) parentNode->insertChild(parentNode->takeChild(*this));
}

void Node::apply(Vec2 position, const NodeSetup& setup) {
  setPosition(position);
  setScale(setup.scale);
  setRotation(setup.rotation);
  if (setup.anchor) setAnchor(*setup.anchor);
  if (setup.opacity != opacity()) setOpacity(setup.opacity);
  setVisible(setup.visible);
}

Sprite* Node::addSprite(const std::string& picture, Vec2 position, const NodeSetup& setup) {
  return addChild(std::make_unique<Sprite>(picture), position, setup);
}

ParticleSystem* Node::addParticles(const std::string& file, Vec2 position, const NodeSetup& setup) {
  return addChild(std::make_unique<ParticleSystem>(file), position, setup);
}

SkeletonNode* Node::addSkeleton(const std::string& json, const std::string& atlas, Vec2 position,
                                const NodeSetup& setup) {
  return addChild(std::make_unique<SkeletonNode>(json, atlas), position, setup);
}

Layer* Node::addLayer(const NodeSetup& setup) { return addChild(std::make_unique<Layer>(), {}, setup); }

bool Node::visibleInTree() const { return ownVisibility && (!parentNode || parentNode->visibleInTree()); }

Rect Node::contentBox() const { return {0, 0, contentSize.width, contentSize.height}; }
Rect Node::box() const { return toParent().apply(contentBox()); }

Transform Node::toParent() const {
  // Each axis turns by its own angle. `up` is worked out as an x axis, and (-y, x) gives it a
  // quarter turn counterclockwise.
  const Vec2 across = turnedAxis(turnAngle + skewAngles.y) * scaleFactors.x;
  const Vec2 up = turnedAxis(turnAngle + skewAngles.x) * scaleFactors.y;
  Transform transform{across.x, across.y, -up.y, up.x};

  const Vec2 pivot{anchorShare.x * contentSize.width, anchorShare.y * contentSize.height};
  // Puts the pivot at the position. With size 100 by 40, anchor (0.5, 0.5), scale 2 and position
  // (300, 200), the pivot (50, 20) maps to (100, 40), so the origin is (200, 160). Placed by
  // corner it is (250, 180).
  const Vec2 origin = positionInParent + ((placedByCorner ? pivot : Vec2{}) - transform.apply(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toScreen() const { return parentNode ? parentNode->toScreen() * toParent() : toParent(); }

Vec2 Node::toLocal(Vec2 screenPoint) const {
  constexpr Vec2 kNowhere{-1e9f, -1e9f};
  const std::optional<Transform> fromScreen = toScreen().inverse();
  return fromScreen ? fromScreen->apply(screenPoint) : kNowhere;
}

ActionId Node::run(Action action) { return scheduler().start(*this, std::move(action)); }

void Node::stopAction(ActionId id) {
  if (!idle()) scheduler().stop(*this, id);
}

void Node::stopActions() {
  if (!idle()) scheduler().stopActions(*this);
}

void Node::setAdvancing(bool advancing) { scheduler().setAdvancing(*this, advancing); }

}  // namespace quillmere
