/*
 * Draws small scenes with the real renderer and checks single pixels of the result. A test puts
 * nodes into the fixture's layer, look() draws them and reads the frame back, and at() or
 * quartersAround() picks the pixels to compare. Pictures with four coloured quarters show turning,
 * flipping and clipping, and overlapping squares show the drawing order. Later tests follow
 * pictures and paint through saving, cache clearing and the loss of the GL context.
 */
#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/draw/texture_cache.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/line_node.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/render_texture.h"
#include "tests/engine/drawing_fixture.h"

namespace quillmere {
namespace {

using testing::Each;
using testing::ElementsAre;

class Drawing : public DrawingFixture {
 protected:
  // Tints the white picture, so the pixels take the given colour; its alpha is not used. A child
  // at {50, 50} sits on its parent's centre, since children are placed from the parent's bottom
  // left corner.
  static Sprite* addSquare(Node& parent, Vec2 position, Pixel color, int z = 0) {
    Sprite* square = parent.addSprite("white.png", position, {.z = z});
    square->setColor({color.r, color.g, color.b});
    return square;
  }
};

TEST_F(Drawing, SpritesAreUprightTurnClockwiseAndFlipWithoutTheirChildren) {
  layer.addSprite("quarters.png", {100, 100});
  layer.addSprite("quarters.png", {300, 100}, {.rotation = 90});
  Sprite* flipped = layer.addSprite("quarters.png", {100, 300});
  flipped->setFlippedX(true);
  // The parent's corner is at (50, 250), so this child shows at (300, 300), with its own quarters
  // unflipped.
  flipped->addSprite("quarters.png", {250, 50});
  look();
  EXPECT_THAT(quartersAround(100, 100), ElementsAre(kRed, kGreen, kBlue, kLit));
  EXPECT_THAT(quartersAround(300, 100), ElementsAre(kBlue, kRed, kLit, kGreen));
  EXPECT_THAT(quartersAround(100, 300), ElementsAre(kGreen, kRed, kLit, kBlue));
  EXPECT_THAT(quartersAround(300, 300), ElementsAre(kRed, kGreen, kBlue, kLit));
}

TEST_F(Drawing, TrimmedPicturesKeepTheirPlaceAndHaveNoFringe) {
  // Covers the whole frame in white, 1100 pixels each way, so that stray dark pixels would show.
  layer.addSprite("white.png", {384, 512}, {.scale = 11});
  addQuarters("corner.png", kClear, kClear, kClear, kRed);
  addQuarters("empty.png", kClear, kClear, kClear, kClear);
  // Flipped, the red quarter moves to the bottom left and fills 50 to 99 both ways. The samples
  // lie on both sides of its edges.
  layer.addSprite("corner.png", {100, 100})->setFlippedX(true);
  layer.addSprite("empty.png", {100, 100});
  layer.addSprite("corner.png", {400, 600}, {.scale = 6});
  look();
  EXPECT_THAT((std::vector{at(49, 50), at(50, 50), at(99, 99), at(100, 99), at(99, 100)}),
              ElementsAre(kLit, kRed, kRed, kLit, kLit));
  // Enlarged six times, the red quarter's left edge falls at x = 400. Green between its two levels
  // shows that the edge is smoothed. Red is full on both sides, so a dip in it could come only
  // from the clear pixels' colour.
  EXPECT_THAT(at(400, 500).g, testing::AllOf(testing::Gt(60), testing::Lt(200)));
  for (int x = 390; x < 410; ++x) EXPECT_GE(at(x, 500).r, 254) << "the clear pixels' black shows at " << x;
}

TEST_F(Drawing, OrderIsGlobalZThenTheTree) {
  // The higher z wins although the green square is added later.
  addSquare(layer, {100, 100}, kRed, 1);
  addSquare(layer, {100, 100}, kGreen);

  // A negative z puts the child behind its own parent.
  addSquare(*addSquare(layer, {300, 100}, kRed), {50, 50}, kGreen, -1);

  // With equal z, what is added later lies on top.
  addSquare(layer, {500, 100}, kGreen);
  addSquare(layer, {500, 100}, kRed);

  // A global z of 1 beats the other square's local 5, in spite of the -5 here.
  Sprite* raised = addSquare(layer, {100, 300}, kRed, -5);
  raised->setGlobalZ(1);
  addSquare(layer, {100, 300}, kGreen, 5);
  // Lands at (300, 300) and keeps global z 0, so the red square added next covers it. Global z is
  // not passed on to children.
  addSquare(*raised, {250, 50}, kGreen);
  addSquare(layer, {300, 300}, kRed);
  look();
  EXPECT_THAT((std::vector{at(100, 100), at(300, 100), at(500, 100), at(100, 300), at(300, 300)}),
              Each(kRed));
}

TEST_F(Drawing, VisibilityIsInheritedButOpacityIsNot) {
  // The child's own global z must not get it past its hidden parent.
  addSquare(*layer.addSprite("white.png", {100, 100}, {.visible = false}), {50, 50}, kRed)->setGlobalZ(1);
  addSquare(*layer.addSprite("white.png", {300, 100}, {.opacity = 0}), {50, 50}, kRed);
  addSquare(layer, {500, 100}, kBlue);
  // Red at 128 of 255 over blue leaves 128 red and 127 blue.
  addSquare(layer, {500, 100}, kRed)->setOpacity(128);
  look();
  EXPECT_EQ(at(100, 100), kDark);
  EXPECT_EQ(at(300, 100), kRed);
  EXPECT_THAT(at(500, 100), IsAbout(Pixel{128, 0, 127, 255}));
}

TEST_F(Drawing, AdditivePaintAddsAndTheVeilDarkens) {
  struct Glow : Node {
    void draw(Canvas& canvas, const Transform&) const override {
      canvas.fill({{0, 255, 0}, 255, Blend::Additive});
    }
  };
  addSquare(layer, {100, 100}, kRed);
  layer.addChild(std::make_unique<Glow>());
  // Called directly to pass the veil, so the frame has to be read by hand as well. Red plus green
  // is (255, 255, 0), and a veil of 128 leaves 127 of each.
  drawFrame(renderer(), &layer, kFrameSize, kFrameSize, 128);
  frame = readFrame(renderer(), kFrameSize);
  EXPECT_THAT(at(100, 100), IsAbout(Pixel{127, 127, 0, 255}));
}

TEST_F(Drawing, TheDesignIsStretchedOverTheFrame) {
  layer.addSprite("quarters.png", {400, 400}, {.scale = 3});
  // Halves x and quarters y, so the centre at (400, 400) moves to (200, 100) and the picture's top
  // edge to about 137, just below the dark sample at 140.
  engine.resize({384, 256});
  look();
  EXPECT_THAT(quartersAround(200, 100), ElementsAre(kRed, kGreen, kBlue, kLit));
  EXPECT_EQ(at(200, 140), kDark);
}

TEST_F(Drawing, ATiltedNodeIsShorterAndItsFarEdgeNarrower) {
  // Hung by its top edge, 400 wide and tilted by 60 degrees, it shows about half its height. The
  // row at 500, which it would cover untilted, stays empty, and the row at 700 is narrower than
  // the top.
  layer.addSprite("white.png", {384, 800}, {.scale = 4, .anchor = Vec2{0.5f, 1}})->setTilt({60, 0});
  layer.addSprite("quarters.png", {100, 100})->setTilt({0, 180});
  look();
  // Counts white pixels in one row, given from the bottom. The end pointer is exclusive, so the
  // last column is not counted.
  const auto widthAt = [&](int y) {
    return std::count(&frame.at(0, 1023 - y), &frame.at(767, 1023 - y), kLit);
  };
  EXPECT_NEAR(widthAt(799), 400, 2);
  EXPECT_EQ(widthAt(801) + widthAt(500), 0);
  EXPECT_LT(widthAt(700), 350);
  EXPECT_GT(widthAt(700), 250);
  EXPECT_THAT(quartersAround(100, 100), ElementsAre(kGreen, kRed, kLit, kBlue));
}

TEST_F(Drawing, ABarShowsItsShareFromItsMidpoint) {
  // The rate picks the axis along which the bar grows, and the midpoint the side it grows from. A
  // midpoint of 7 acts as the top edge, and percentages are held within 0 to 100.
  const struct {
    Vec2 midpoint, rate;
    float percentage, kept;
    std::vector<Pixel> quarters;
  } cases[] = {
      {{1, 0}, {0, 1}, 50, 50, {kDark, kDark, kBlue, kLit}},
      {{0, 7}, {0, 1}, 30.5f, 30.5f, {kRed, kGreen, kDark, kDark}},
      {{0, 0}, {1, 0}, 50, 50, {kRed, kDark, kBlue, kDark}},
      {{1, 0}, {0, 1}, -3, 0, {kDark, kDark, kDark, kDark}},
      {{1, 0}, {0, 1}, 130, 100, {kRed, kGreen, kBlue, kLit}},
  };
  for (const auto& [midpoint, rate, percentage, kept, quarters] : cases) {
    auto* bar = layer.addChild(std::make_unique<ProgressBar>("quarters.png", midpoint, rate), Vec2{100, 100});
    bar->setPercentage(percentage);
    look();
    EXPECT_EQ(bar->percentage(), kept);
    EXPECT_EQ(quartersAround(100, 100), quarters) << percentage;
    bar->removeFromParent();
  }
}

TEST_F(Drawing, SegmentsHaveRoundEnds) {
  auto* lines = layer.addChild(std::make_unique<LineNode>());
  lines->addSegment({100, 100}, {100, 200}, 10, {255, 0, 0});
  // A segment without length must still leave a round dot, here of radius 5.
  lines->addSegment({300, 100}, {300, 100}, 5, {255, 0, 0});
  look();
  EXPECT_THAT((std::vector{at(91, 150), at(108, 150), at(100, 208), at(100, 91), at(300, 100)}), Each(kRed));
  // The point (108, 208) is about 12 from the segment's end, outside the radius of 10. A square
  // end would have painted it.
  EXPECT_THAT((std::vector{at(88, 150), at(111, 150), at(108, 208), at(100, 211), at(306, 100)}),
              Each(kDark));
  lines->clear();
  look();
  EXPECT_EQ(at(100, 150), kDark);
}

TEST_F(Drawing, AClipFollowsItsStencilsPictureAndEndsWithItsChildren) {
  // An alpha of 1 in the top right quarter is enough to let the clipped content through.
  addQuarters("top.png", kBlue, {0, 0, 255, 1}, kClear, kClear);
  addQuarters("left.png", kBlue, kClear, kBlue, kClear);
  Sprite* stencil = layer.addSprite("top.png", {100, 100}, {.z = -1});
  auto* clip = layer.addChild(std::make_unique<ClippingNode>(stencil));
  addSquare(*clip, {100, 100}, kRed)->setScale(8);
  // Drawn after the clip and outside its stencil, so it shows only if clipping has ended.
  addSquare(layer, {300, 100}, kGreen);
  look();
  EXPECT_THAT(quartersAround(100, 100), ElementsAre(kRed, kRed, kDark, kDark));
  EXPECT_EQ(at(300, 100), kGreen);

  stencil->setPicture("left.png");
  // This stencil is in no tree and is placed in the inner node's space, so it covers the rows from
  // 100 to 199. Together with the left half, that leaves the top left quarter for green. Its
  // global z must not carry the square out of either clip.
  const Sprite innerStencil("white.png");
  auto* inner = clip->addChild(std::make_unique<ClippingNode>(&innerStencil), Vec2{100, 150});
  addSquare(*inner, {0, -50}, kGreen)->setGlobalZ(1);
  look();
  EXPECT_THAT(quartersAround(100, 100), ElementsAre(kGreen, kDark, kRed, kDark));
}

TEST_F(Drawing, ARenderTextureKeepsWhatLooseNodesDrewUntilCleared) {
  addSquare(layer, {300, 300}, kBlue)->setScale(3);
  auto* paper = layer.addChild(std::make_unique<RenderTexture>(Size{100.9f, 100}), Vec2{300, 300});
  EXPECT_EQ(paper->size(), (Size{100, 100}));
  // Each dot is centred on a corner of the paper, so a quarter of it lands there. The dot is gone
  // and the cache emptied before the next one is painted, yet both marks must stay.
  for (const Vec2 position : {Vec2{0, 100}, Vec2{100, 0}}) {
    {
      Sprite dot("white.png");
      dot.setPosition(position);
      paper->render(dot);
    }
    textureCache().clear();
    look();
  }
  EXPECT_THAT(quartersAround(300, 300), ElementsAre(kLit, kBlue, kBlue, kLit));
  paper->clear();
  look();
  EXPECT_THAT(quartersAround(300, 300), Each(kBlue));
}

TEST_F(Drawing, ASavedLayerIsUprightClippedAndOfStraightAlpha) {
  addQuarters("top.png", kBlue, kBlue, kClear, kClear);
  Sprite* stencil = layer.addSprite("top.png", {50, 50}, {.visible = false});
  layer.addChild(std::make_unique<ClippingNode>(stencil))
      ->addSprite("quarters.png", {50, 50}, {.opacity = 128});
  auto* snapshot = layer.addChild(std::make_unique<RenderTexture>(Size{100, 100}), Vec2{50, 0});
  // The layer painted here holds the paper itself. The hidden stencil must still clip.
  snapshot->render(layer);
  ASSERT_TRUE(snapshot->save("saved.png"));

  // Puts the decoded file in place of the frame, so the usual helpers read it. Straight alpha
  // keeps red at 255 beside an alpha of 128, where premultiplied red would be 128.
  frame = decodePng(fileAccess.read(data.path() / "saved.png"), "saved.png");
  EXPECT_THAT(quartersAround(50, 50),
              ElementsAre(IsAbout(Pixel{255, 0, 0, 128}), IsAbout(Pixel{0, 255, 0, 128}), kClear, kClear));
}

TEST_F(Drawing, ASavedPictureIsReadAnewAndComesFromMemoryIfSavingFails) {
  Sprite* first = layer.addChild(std::make_unique<Sprite>(), Vec2{100, 100});
  Sprite* second = layer.addChild(std::make_unique<Sprite>(), Vec2{300, 100});
  Sprite* third = layer.addChild(std::make_unique<Sprite>(), Vec2{500, 100});
  {
    RenderTexture snapshot({100, 100});
    const auto paint = [&](const std::string& picture) {
      Sprite sprite(picture);
      sprite.setPosition({50, 50});
      snapshot.render(sprite);
    };
    paint("white.png");
    EXPECT_TRUE(snapshot.save("saved.png") && first->setSavedPicture("saved.png"));
    // Covers the white paint and is saved under the same name. The second sprite must show the new
    // file while the first keeps the old picture.
    paint("quarters.png");
    EXPECT_TRUE(snapshot.save("saved.png") && second->setSavedPicture("saved.png"));

    data.write("saved.png", fileAccess.read("white.png", 60));
    EXPECT_FALSE(third->setSavedPicture("saved.png"));
    std::filesystem::remove_all(data.path());
    EXPECT_FALSE(snapshot.save("saved.png"));
    EXPECT_FALSE(third->setSavedPicture("saved.png"));
    // Takes the picture from memory, as the folder is gone. The texture must outlive the snapshot,
    // which is destroyed before look().
    third->setTexture(snapshot.texture());
  }
  look();
  EXPECT_THAT(quartersAround(100, 100), Each(kLit));
  for (const int x : {300, 500}) EXPECT_THAT(quartersAround(x, 100), ElementsAre(kRed, kGreen, kBlue, kLit));
}

TEST_F(Drawing, EmptyingTheCacheSparesLiveSpritesAndRereadsTheFile) {
  layer.addSprite("white.png", {100, 100});
  look();
  // Overwrites the file while its picture is cached. The next sprite still gets the cached white,
  // and the one made after clear() reads red.
  addQuarters("white.png", kRed, kRed, kRed, kRed);
  layer.addSprite("white.png", {300, 100});
  textureCache().clear();
  layer.addSprite("white.png", {500, 100});
  look();
  EXPECT_THAT((std::vector{at(100, 100), at(300, 100), at(500, 100)}), ElementsAre(kLit, kLit, kRed));
}

TEST_F(Drawing, TexturesGoWithTheLastSceneThatUsedThem) {
  const auto idOf = [](const Sprite* sprite) { return sprite->texture()->storedIn(renderer()).id; };
  const TextureId dropped = idOf(layer.addSprite("quarters.png", {})),
                  kept = idOf(layer.addSprite("white.png", {}));
  // The next scene takes up white.png before the old scene goes, so that texture stays in use
  // throughout.
  auto next = std::make_unique<Scene>(std::make_unique<Layer>());
  next->addSprite("white.png", {});
  sceneRunner().replaceScene(std::move(next));
  stepFrames(1);
  EXPECT_FALSE(renderer().holds(dropped));
  EXPECT_TRUE(renderer().holds(kept));
}

TEST_F(Drawing, PicturesComeBackInANewContext) {
  layer.addSprite("quarters.png", {100, 100});
  look();
  const OffscreenContext replacement(kFrameSize);
  // Tells the renderer that its textures belonged to the old context, so they must be uploaded
  // again.
  renderer().contextReplaced();
  look();
  EXPECT_THAT(quartersAround(100, 100), ElementsAre(kRed, kGreen, kBlue, kLit));
}

TEST_F(Drawing, PaintingComesBackInANewContextAndTakesMorePaint) {
  auto* paper = layer.addChild(std::make_unique<RenderTexture>(Size{100, 100}), Vec2{100, 100});
  const auto paint = [&](RenderTexture& on, const std::string& picture, Vec2 position, Opacity opacity) {
    Sprite sprite(picture);
    sprite.setPosition(position);
    sprite.setOpacity(opacity);
    on.render(sprite);
  };
  // Half opaque, so that its premultiplied pixels must come back as they were.
  paint(*paper, "quarters.png", {50, 50}, 128);
  paint(*paper, "quarters.png", {60, 40}, 128);
  auto thrownAway = std::make_unique<RenderTexture>(Size{10, 10});
  paint(*thrownAway, "white.png", {5, 5}, 255);
  const TextureId thrownAwayId = thrownAway->texture()->storedIn(renderer()).id;
  look();
  const Image before = frame;
  const Pixel oldPaint = at(125, 75);

  // A desktop keeps its context. A second loss before anything more is drawn finds the paint too.
  std::optional<OffscreenContext> replacement;
  // The first round keeps the context and the next two lose it. The paper must look the same after
  // each, though nothing is painted in between.
  for (const bool lost : {false, true, true}) {
    engine.enterBackground();
    // Dropped while the engine is in the background, so its texture must not be kept or brought
    // back. In later rounds this does nothing.
    thrownAway.reset();
    if (lost) {
      replacement.reset();
      replacement.emplace(kFrameSize);
      renderer().contextReplaced();
    }
    engine.enterForeground();
    look();
    EXPECT_TRUE(frame.pixels == before.pixels) << (lost ? "lost" : "kept");
  }
  EXPECT_FALSE(renderer().holds(thrownAwayId));

  // Covers the paper up to x = 75, just short of the pixel sampled as oldPaint.
  paint(*paper, "white.png", {25, 75}, 255);
  look();
  EXPECT_EQ(at(75, 125), kLit);
  EXPECT_EQ(at(125, 75), oldPaint);
}

}  // namespace
}  // namespace quillmere
