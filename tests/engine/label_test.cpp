/*
 * Draws labels into a frame and measures the box around the pixels of one colour, so that paint,
 * wrapping and style are judged by what shows. The fixture puts a font among the test's own
 * resources, addLabel hangs a label in the layer, and inkOf draws anew before it measures, so a
 * change to a label needs no separate drawing call. Line breaking and UTF-8 decoding are checked
 * directly, without a frame.
 */
#include "engine/nodes/label.h"

#include <set>

#include "tests/engine/drawing_fixture.h"

namespace quillmere {
namespace {

class Labels : public DrawingFixture {
 protected:
  Labels() { ownResources.write("font.ttf", fileAccess.read(builtResources() / "DIN Alternate Bold.ttf")); }

  Label* addLabel(const std::string& text, Size wrapBox = {}) {
    return layer.addChild(std::make_unique<Label>(text, "font.ttf", 30, wrapBox), Vec2{384, 512});
  }

  // The box around the pixels of that colour in a new frame.
  Rect inkOf(Pixel color) {
    look();
    Vec2 low{9999, 9999}, high;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (at(x, y) != color) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
      }
    }
    // A matching pixel raises both parts of high to at least 1, so a zero high means that nothing
    // matched. The result then has width 0, which the tests read as no ink.
    return high == Vec2{} ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

TEST_F(Labels, ALetterShowsByItselfUntilTheLabelsOpacityIsSet) {
  Label* label = addLabel("é  HH");
  EXPECT_EQ(label->length(), 5);
  const Rect whole = inkOf(kLit);
  label->setOpacity(0);
  // Indices count characters, not bytes: é is 0, the spaces are 1 and 2, the Hs are 3 and 4. Here
  // -1 and 5 are out of range and 2 has no ink, so only the last H turns red.
  for (const int index : {-1, 2, 4, 5}) label->setLetter(index, {255, 0, 0}, 255);
  const Rect last = inkOf(kRed);
  EXPECT_EQ(last.right(), whole.right());
  EXPECT_LT(last.width, 20);
  EXPECT_EQ(inkOf(kLit).width, 0);

  label->setOpacity(0);
  EXPECT_EQ(label->letterOpacity(4), 0);
  EXPECT_EQ(inkOf(kRed).width, 0);
}

TEST_F(Labels, TextWrapsFromTheTopLeftAndIsNotClipped) {
  const Label* label = addLabel("Hello Hello Hello Hello", {100, 50});
  const Rect ink = inkOf(kLit), box = label->box();
  EXPECT_EQ(label->size(), (Size{100, 50}));
  EXPECT_NEAR(ink.x, box.x + 2, 2);
  EXPECT_NEAR(ink.top(), box.top() - 6, 6);
  EXPECT_LT(ink.right(), box.right());
  // Only one word fits a width of 100, so there are four lines: three steps of 33 and 22 of ink
  // make 121, well past the box's height of 50.
  EXPECT_NEAR(ink.height, 3 * 33 + 22, 3);
}

TEST_F(Labels, LinesEndAtFeedsBetweenWordsAndOnlyThenInsideAWord) {
  const Font font("font.ttf", 30);
  const float threeLetters = 3.1f * font.advance('H', 'H', {});
  const std::pair<std::u32string, std::string> cases[] = {
      {U"HH HH", "00011"}, {U"HHH   H", "0000001"}, {U"HHHHHHH", "0001112"}, {U"H\n\nH", "0012"}, {U"", ""}};
  for (const auto& [text, expected] : cases) {
    std::string lines;
    for (const Vec2 pen : layOut(text, font, {}, threeLetters).pens) {
      lines += std::to_string(static_cast<int>(-pen.y / font.lineHeight()));
    }
    EXPECT_EQ(lines, expected);
  }
  // A width too narrow for one letter still takes one letter a line.
  EXPECT_EQ(layOut(U"HH", font, {}, 1).size.height, 2 * font.lineHeight());
}

TEST_F(Labels, BoldWidensItalicLeansAndTheShadowLiesBehind) {
  Label* label = addLabel("I");
  label->setScale(4);
  const Rect plain = inkOf(kLit);
  label->setBold(true);
  const Rect bold = inkOf(kLit);
  label->setShadow({255, 0, 0}, {2, -2});
  const Rect shadow = inkOf(kRed);
  EXPECT_GT(bold.width, plain.width);
  EXPECT_EQ(inkOf(kLit).width, bold.width);
  // The scale of 4 turns the offset of 2 into 8. The letter covers part of its shadow, so only the
  // right and lower edges are compared.
  EXPECT_EQ((Vec2{shadow.right(), shadow.y}), (Vec2{bold.right() + 8, bold.y - 8}));
  label->setItalic(true);
  EXPECT_GT(inkOf(kLit).width, bold.width + 8);
}

TEST_F(Labels, TextIsPaintedForTheFramesPixelsWhereverItStands) {
  Label* label = addLabel("Crisp");
  look();
  engine.resize({500, 700});
  const Glyph glyph = Font("font.ttf", 30).paint('C', {}, {500 / 768.f, 700 / 1024.f});
  // Shades are compared without their places. Sampling a glyph between pixels would blend
  // neighbours and change the shades.
  const auto shades = [](const Image& image) {
    std::multiset<int> found;
    for (const Pixel pixel : image.pixels) {
      if (pixel.r) found.insert(pixel.r);
    }
    return found;
  };
  label->setOpacity(0);
  label->setLetter(0, kWhite, 255);
  label->setPosition({300.37f, 200.81f});
  look();
  EXPECT_EQ(shades(frame), shades(glyph.image));
}

TEST(Utf8, UnsoundBytesAreReplacedOneByOne) {
  EXPECT_EQ(decodeUtf8("aé€😀"), U"aé€😀");
  EXPECT_EQ(decodeUtf8("\x80z\xc3z\xff\xe2\x82"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace quillmere
