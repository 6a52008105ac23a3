/*
 * Checks that bad pictures and fonts end in a FatalError that names the file. A broken header is
 * caught when the node is built, damage to the pixel data not until the picture has to be drawn.
 */
#include "engine/core/errors.h"
#include "engine/nodes/label.h"
#include "tests/engine/drawing_fixture.h"

namespace quillmere {
namespace {

using BadFiles = DrawingFixture;

auto failsNaming(const std::string& name) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(name));
}

TEST_F(BadFiles, WhatIsNoPictureOrFontIsRefusedAtOnceByName) {
  const std::string sound = fileAccess.read("white.png");
  ownResources.write("empty", "");
  ownResources.write("text", std::string(100, 'x'));
  ownResources.write("short", sound.substr(0, 20));
  // Byte 16 is the top byte of the PNG's big-endian width, so 100 becomes 2130706532. The next
  // line zeroes bytes 20 to 23, the height.
  ownResources.write("huge", std::string(sound).replace(16, 1, "\x7f"));
  ownResources.write("flat", std::string(sound).replace(20, 4, 4, '\0'));
  for (const std::string name : {"missing", "empty", "text", "short", "huge", "flat"}) {
    EXPECT_THAT([&] { Sprite sprite(name); }, failsNaming(name));
    EXPECT_THAT([&] { Label label("a", name, 30); }, failsNaming(name));
  }
}

TEST_F(BadFiles, DamagePastTheHeaderIsFoundWhenThePictureFirstShows) {
  const std::string sound = fileAccess.read("quarters.png");
  ownResources.write("cut.png", sound.substr(0, sound.size() / 2));
  ownResources.write("scrambled.png", std::string(sound).replace(sound.size() / 2, 4, "oops"));
  for (const std::string name : {"cut.png", "scrambled.png"}) {
    // One sprite lies outside the frame and the other is fully transparent, so neither needs its
    // pixels and the first look() passes.
    Sprite* parked = layer.addSprite(name, {10000, 10000});
    layer.addSprite(name, {100, 100}, {.opacity = 0});
    EXPECT_NO_THROW(look());
    parked->setPosition({100, 100});
    EXPECT_THAT([&] { look(); }, failsNaming(name));
    parked->removeFromParent();
  }
}

// Uses no fixture, so no offscreen context is made for the renderer to find.
TEST(NoGl, IsReportedAndDoesNotCrash) {
  EXPECT_THAT([] { makeGlesRenderer(); }, failsNaming("OpenGL"));
}

}  // namespace
}  // namespace quillmere
