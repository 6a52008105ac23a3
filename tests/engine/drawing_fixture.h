// An engine that draws with real GL and no display, and ways to look at what it drew.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/draw/frame.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/png.h"
#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace quillmere {

// GoogleTest finds this by its name and argument type. The unary plus turns each byte into an int,
// which prints as a number and not as a character.
inline void PrintTo(Pixel p, std::ostream* out) {
  *out << testing::PrintToString(std::tuple(+p.r, +p.g, +p.b, +p.a));
}

// Allows each channel to be off by 2, as blending rounds: 126 to 130 pass for 128.
MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(expected)) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
         near(arg.a, expected.a);
}

// The order of the bases matters. The context must exist before makeGlesRenderer() is called for
// TestEngine, and it is destroyed after the engine.
class DrawingFixture : public testing::Test, protected OffscreenContext, public TestEngine {
 protected:
  static constexpr Size kFrameSize{768, 1024};
  static constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
  static constexpr Pixel kLit{255, 255, 255, 255}, kDark{0, 0, 0, 255}, kClear{};

  DrawingFixture() : OffscreenContext(kFrameSize), TestEngine({}, kFrameSize, makeGlesRenderer()) {
    addQuarters("quarters.png", kRed, kGreen, kBlue, kLit);
    addPicture("white.png", 100, 100);
  }

  // 100 x 100, the quarters in reading order.
  void addQuarters(const std::string& name, Pixel a, Pixel b, Pixel c, Pixel d) const {
    Image image(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) image.at(x, y) = y < 50 ? (x < 50 ? a : b) : (x < 50 ? c : d);
    }
    ownResources.write(name, encodePng(image));
  }

  // Refreshes the stored frame that at() reads, so call it after each change to the scene. The
  // size is asked for anew because a test may resize the engine.
  void look() {
    engine.draw();
    frame = readFrame(renderer(), sceneRunner().frameSize());
  }
  // From the bottom left of the frame last looked at.
  Pixel at(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
  // Samples the middle of each quarter of a 100 x 100 picture centred here, in the order
  // addQuarters() takes its colours.
  std::vector<Pixel> quartersAround(int x, int y) const {
    return {at(x - 25, y + 25), at(x + 25, y + 25), at(x - 25, y - 25), at(x + 25, y - 25)};
  }

  Layer& layer = start();
  Image frame;
};

}  // namespace quillmere
