/*
 * Builds a two-part figure from a skeleton, an atlas and two pictures written on the spot, then
 * checks its poses. Most tests play an animation, let time pass and compare the box around what
 * shows, which leaves out slots that are transparent or empty. The last test draws through OpenGL
 * ES and reads pixels back. The files must be written before the figure is added, which addFigure
 * sees to.
 */
#include "engine/nodes/skeleton_node.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/draw/frame.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/png.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// An arm of 40 x 10 that points right from a shoulder at (0, 100), and a hand that starts out unseen.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "y": 100},
            {"name": "wrist", "parent": "shoulder", "x": 40, "scaleX": 2}],
  "slots": [{"name": "Left arm", "bone": "shoulder", "attachment": "arm"},
            {"name": "hand", "bone": "wrist", "attachment": "fist", "color": "ffffff00"}],
  "skins": [{"name": "default", "attachments": {
    "Left arm": {"arm": {"x": 20, "width": 40, "height": 10}},
    "hand": {"fist": {"path": "trimmed", "x": 10, "width": 20, "height": 20}}}}],
  "animations": {
    "still": {},
    "raise": {"bones": {"shoulder": {"rotate": [{"time": 0}, {"time": 2, "angle": 180}]}}},
    "reach": {"bones": {"wrist": {"scale": [{"time": 0, "x": 3}]}}},
    "slide": {"bones": {"shoulder": {"translate": [
      {"time": 1, "x": 10, "curve": "stepped"}, {"time": 2, "x": 100, "curve": [0.5, 0, 1, 0.5]},
      {"time": 3, "x": 200}]}}},
    "vanish": {"slots": {"Left arm": {"attachment": [{"time": 0.5, "name": null}]},
                         "hand": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 2, "color": "ffffffff"}]}}}}})";

// The region "trimmed" keeps 8 x 4 of an 8 x 8 picture, 4 above its bottom edge. The hand is 20
// high in the skeleton, but only its upper 10 hold anything.
constexpr const char* kAtlas = R"(arm.png
size: 4,4
arm
  xy: 0, 0
  size: 4, 4

hand.png
size: 8,8
trimmed
  xy: 0, 0
  size: 8, 4
  orig: 8, 8
  offset: 0, 4
)";

SkeletonNode* addFigure(TestEngine& test) {
  test.ownResources.write("figure.json", kFigure);
  test.ownResources.write("figure.atlas", kAtlas);
  test.addPicture("arm.png", 4, 4);
  Image hand(8, 8);
  // The region takes rows 0 to 3. Row 4 is red as well, so that smoothing at the edge mixes in no
  // blue; blue in a frame would mean that the wrong rows were drawn.
  for (int y = 0; y < 8; ++y)
    std::fill_n(&hand.at(0, y), 8, y < 5 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255});
  test.ownResources.write("hand.png", encodePng(hand));
  return test.start().addSkeleton("figure.json", "figure.atlas", {});
}

class Skeletons : public testing::Test, public TestEngine {
 protected:
  void expectBox(Rect expected) const {
    const Rect box = figure->box();
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}),
                testing::Pointwise(testing::FloatNear(0.1f),
                                   std::array{expected.x, expected.y, expected.width, expected.height}));
  }

  SkeletonNode* figure = addFigure(*this);
};

TEST_F(Skeletons, BoxHoldsWhatThePoseShows) {
  expectBox({0, 95, 40, 10});
  figure->showSlots({"hand"});
  // The wrist at 40 doubles the hand's width of 20, so it reaches 80. Its filled half lies between
  // 100 and 110.
  expectBox({0, 95, 80, 15});
  figure->play("reach");
  // The key's 3 multiplies the bone's own 2, so the hand is 120 wide.
  expectBox({0, 95, 160, 15});
  figure->play("raise");
  play(1);
  // Halfway through the turn both parts point up, from 100 to 180. The new animation has dropped
  // the scale of the last one.
  expectBox({-10, 100, 15, 80});
  figure->setScale({-2, 1});
  expectBox({-10, 100, 30, 80});
}

TEST_F(Skeletons, LoopWrapsAndOnceHoldsAtTheTimeScale) {
  figure->setTimeScale(0.5f);
  figure->play("raise");
  play(6);
  // Six seconds at half speed are 3, which wraps to 1 in an animation of 2 seconds: a quarter
  // turn. Played once, it stays at the half turn instead.
  expectBox({-5, 100, 10, 40});
  figure->play("raise", Playback::Once);
  play(6);
  expectBox({-40, 95, 40, 10});
}

TEST_F(Skeletons, KeysFollowTheirCurves) {
  figure->play("slide");
  play(0.5);
  EXPECT_EQ(figure->box().x, 0) << "before the first key";
  play(1);
  EXPECT_EQ(figure->box().x, 10) << "stepped";
  play(0.5 + 41.0 / 60);  // The curve's middle is (0.6875, 0.3125).
  // 41 frames are 0.683 of the second between the keys, close to the curve's middle, so x is about
  // 100 + 100 * 0.3125 = 131.
  EXPECT_NEAR(figure->box().x, 131, 0.5);
}

TEST_F(Skeletons, AnotherAnimationResetsAttachmentsButNoAlphaThatWasSet) {
  figure->play("vanish");
  play(1);
  EXPECT_NEAR(figure->slotAlpha("hand"), 0.5, 0.001);
  expectBox({40, 100, 40, 10});

  // These values would change if they were clamped to 0..1 or stored in a byte. They must also
  // outlast the colour keys of "vanish" and the change of animation.
  figure->setSlotAlpha("hand", -0.004f);
  figure->setSlotAlpha("Left arm", 0.996f);
  play(0.5);
  EXPECT_EQ(figure->slotAlpha("hand"), -0.004f);
  figure->play("still");
  play(1);
  EXPECT_EQ(figure->slotAlpha("Left arm"), 0.996f);
  // The arm's attachment, taken away by "vanish", is back, while the hand stays unseen through its
  // set alpha.
  expectBox({0, 95, 40, 10});
}

TEST_F(Skeletons, MistakesNameTheirFile) {
  const auto complains = [](const char* text) { return ThrowsMessage<FatalError>(HasSubstr(text)); };
  EXPECT_THAT([&] { figure->play("Raise"); }, complains("figure.json has no animation \"Raise\""));
  EXPECT_THAT([&] { figure->hideSlots({"Leftarm"}); }, complains("figure.json has no slot \"Leftarm\""));
  EXPECT_THAT([&] { SkeletonNode("figure.atlas", "figure.atlas"); }, complains("figure.atlas: not JSON"));
  // The first 17 characters are the page's name and size; 5,5 contradicts the picture of 4 x 4.
  ownResources.write("stale.atlas", std::string(kAtlas).replace(0, 17, "arm.png\nsize: 5,5"));
  EXPECT_THAT([&] { SkeletonNode("figure.json", "stale.atlas"); }, complains("stale.atlas: arm.png"));
}

TEST(SkeletonDrawing, RegionsOfEachPageLandOnTheirBonesWithTheSlotsAlpha) {
  constexpr Size kFrame{768, 1024};
  // Declared before the engine, so that the context exists when the renderer is made and is still
  // there when it is destroyed.
  OffscreenContext context(kFrame);
  TestEngine test({}, kFrame, makeGlesRenderer());
  SkeletonNode* figure = addFigure(test);
  figure->setPosition({200, 0});
  // Mirrored about x = 200, the arm covers 160 to 200 and the hand 120 to 160.
  figure->setScale({-1, 1});
  figure->setSlotAlpha("Left arm", 0.5f);
  // An alpha above 1 draws as fully opaque.
  figure->setSlotAlpha("hand", 1.5f);
  test.engine.draw();

  const Image frame = readFrame(*test.drawing, kFrame);
  // Image rows count from the top, the tests' y from the bottom.
  const auto at = [&](int x, int y) { return frame.at(x, 1023 - y); };
  EXPECT_NEAR(at(180, 100).g, 128, 2);
  EXPECT_EQ(at(140, 103), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(140, 97), at(220, 100))
      << "the trimmed half of the hand is as empty as the right of the figure";
}

}  // namespace
}  // namespace quillmere
