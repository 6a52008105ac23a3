/*
 * Checks the geometry and order of nodes, and the seeded random numbers, by calling them directly;
 * nothing is drawn. The fixture's frame has two pixels to a unit across and three upwards, so a
 * mix-up of the axes shows in pixel boxes. The expected boxes follow from a picture of 40 x 20 and
 * the transforms set just before.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/engine.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

MATCHER_P4(IsBox, x, y, width, height, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
  return Vec2{arg.x - x, arg.y - y}.length() + Vec2{arg.width - width, arg.height - height}.length() < 1e-3;
}

struct Nodes : testing::Test, TestEngine {
  Nodes() : TestEngine({}, {1536, 3072}) { addPicture("wide.png", 40, 20); }

  Layer& layer = start();
};

TEST_F(Nodes, ABoxFollowsScaleAnchorAndRotationAndNothingElse) {
  layer.setScale(0);
  Sprite* sprite = layer.addSprite("wide.png", {100, 100}, {.opacity = 0, .visible = false});
  sprite->addSprite("wide.png", {500, 500});
  EXPECT_THAT(sprite->box(), IsBox(80, 90, 40, 20));

  sprite->setAnchor({0, 0});
  sprite->setScale({-2, 1});
  // With its corner at (100, 100) and x scaled by -2, the picture reaches 80 to the left, from 20
  // to 100.
  EXPECT_THAT(sprite->box(), IsBox(20, 100, 80, 20));
  sprite->setScale(1);
  sprite->setSkew({0, 180});
  EXPECT_THAT(sprite->box(), IsBox(60, 100, 40, 20));
  sprite->setSkew({});
  sprite->setRotation(90);
  // Rotation is clockwise: the long side now points down from 100 to 60.
  EXPECT_THAT(sprite->box(), IsBox(100, 60, 20, 40));
}

TEST_F(Nodes, APointOverlapsWhatItTouchesButContainsNothing) {
  Sprite* sprite = layer.addSprite("wide.png", {100, 100});
  // The sprite covers 80 to 120 by 90 to 110, so this node of no size sits exactly on its corner.
  Sprite* point = layer.addSprite("wide.png", {120, 110}, {.scale = 0});
  EXPECT_TRUE(sprite->overlaps(point));
  EXPECT_TRUE(sprite->contains({120, 110}));
  EXPECT_FALSE(point->contains({120, 110}));
  point->setPosition({120.5f, 110});
  EXPECT_FALSE(sprite->overlaps(point));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer* popUp = layer.addLayer({.scale = 0.5f});
  popUp->setPosition({10, 20});
  // Half of 768 x 1024 about the centre: 10 + 384 - 192 = 202 and 20 + 512 - 256 = 276.
  EXPECT_THAT(popUp->box(), IsBox(202, 276, 384, 512));

  layer.setAnchor({0.5f, 0});
  layer.setScale({1, 0.5f});
  Sprite* sprite = popUp->addSprite("wide.png", {20, 10});
  // Undone from the outside in: 140.5 / 0.5 = 281 in the outer layer, then (212 - 202) / 0.5 = 20
  // and (281 - 276) / 0.5 = 10.
  EXPECT_EQ(popUp->toLocal({212, 140.5f}), (Vec2{20, 10}));
  const PixelBox pixels = sceneRunner().boxInPixels(*sprite);
  // Pixel rows count from the top: the sprite's upper edge is at 143, and (1024 - 143) * 3 = 2643.
  EXPECT_THAT((Rect{pixels.left, pixels.top, pixels.width, pixels.height}), IsBox(404, 2643, 40, 15));

  popUp->setScale(0);
  // A scale of 0 has no inverse. Even the point onto which the layer shrinks must not count as
  // inside it.
  EXPECT_FALSE(popUp->contentBox().contains(popUp->toLocal({394, 266})));
}

TEST_F(Nodes, ChildrenAreOrderedByZThenByAdding) {
  Node* first = layer.addLayer({.z = 5});
  Node* second = layer.addLayer();
  Node* third = layer.addLayer({.z = -1});
  // This ties with second, and the earlier adding decides, not the later change of z.
  first->setZ(0);
  std::vector<Node*> order;
  for (const auto& child : layer.children()) order.push_back(child.get());
  EXPECT_THAT(order, testing::ElementsAre(third, first, second));
}

TEST(Random, DrawsBothBoundsAndRepeatsWithItsSeed) {
  const auto draw = [] {
    seedRandom(7);
    std::vector<int> numbers(100);
    for (int& number : numbers) number = randomInt(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), testing::ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(draw(), numbers);
}

}  // namespace
}  // namespace quillmere
