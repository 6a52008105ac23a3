// The engine's drawing beside its floor. The two take turns frame by frame, so that a busy machine slows
// both.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/draw/frame.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/png.h"
#include "engine/draw/texture_cache.h"
#include "engine/engine.h"
#include "tests/bench/bare_frame.h"
#include "tests/support/test_engine.h"

namespace quillmere {
namespace {

// Sorts its own copy, so the caller's order survives. An even count gives the upper of the two
// middle values: index 25 of 50. The list must not be empty.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Runs the engine and the bare calls in one GL context. The order of the members matters: the
// context has to exist before the renderer and BareFrame make their GL calls, and it is destroyed
// after them.
struct Race {
  Race() { game.ownResources.write("background.png", encodePng(BareFrame::backgroundPicture())); }

  // Each round times one bare frame and one engine frame with the same number, counted from 0. The
  // medians keep a few stalled frames from moving the ratio.
  void run(benchmark::State& state, const auto& engineFrame) {
    std::vector<double> engineTimes, bareTimes;
    int frame = 0;
    for (auto _ : state) {
      bareTimes.push_back(millisecondsOf([&] { bare.draw(frame); }));
      engineTimes.push_back(millisecondsOf([&] { engineFrame(frame); }));
      // Google Benchmark expects seconds here. Only the engine's time is reported as the
      // iteration's; the bare time shows in the counters.
      state.SetIterationTime(engineTimes.back() / 1000);
      ++frame;
    }
    state.counters["engine_ms"] = median(engineTimes);
    state.counters["bare_ms"] = median(bareTimes);
    state.counters["ratio"] = median(engineTimes) / median(bareTimes);
  }

  OffscreenContext context{BareFrame::kFrame};
  TestEngine game{{}, BareFrame::kFrame, makeGlesRenderer()};
  BareFrame bare;
};

void HundredSprites(benchmark::State& state) {
  Race race;
  race.game.ownResources.write("sprite.png", encodePng(BareFrame::spritePicture()));
  Layer& layer = race.game.start();
  layer.addSprite("background.png", BareFrame::kFrame.centre());
  std::vector<Sprite*> sprites(BareFrame::kSprites);
  for (Sprite*& sprite : sprites) sprite = layer.addSprite("sprite.png", {});
  const auto engineFrame = [&](int frame) {
    for (int i = 0; i < BareFrame::kSprites; ++i) sprites[i]->setPosition(BareFrame::spriteCentre(i, frame));
    race.game.stepFrames(1);
    race.game.engine.draw();
  };

  // Before any timing, both sides draw frame 0 and the results are compared, since a ratio means
  // little if they draw different things. Red and green may differ by up to 4, which leaves room
  // for rounding; blue is the same constant in both gradients and is not compared.
  engineFrame(0);
  const Image drawn = readFrame(renderer(), BareFrame::kFrame);
  race.bare.draw(0);
  const auto alike = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4; };
  if (!std::ranges::equal(drawn.pixels, readFrame(renderer(), BareFrame::kFrame).pixels, alike)) {
    return state.SkipWithError("the engine and the bare calls draw different frames");
  }
  race.run(state, engineFrame);
  state.SetLabel("target: ratio at most 1.1");
}
// UseManualTime makes the benchmark take the times given to SetIterationTime.
BENCHMARK(HundredSprites)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the first node to the first drawn frame. As in a level, most pictures wait off the screen.
void SceneOf280Pictures(benchmark::State& state) {
  // So 240 of the 280 pictures lie at (10000, 10000), far outside the 768 by 1024 frame.
  constexpr int kPictures = 280, kShown = 40;
  constexpr NumberedName kName = "sprite_%d.png";
  Race race;
  const std::string picture = encodePng(BareFrame::spritePicture());
  for (int i = 0; i < kPictures; ++i) race.game.ownResources.write(kName(i), picture);

  race.run(state, [&](int) {
    // Without this, later rounds would find the textures of the first one and skip the loading
    // that is to be measured.
    textureCache().clear();
    Layer& layer = race.game.start();
    layer.addSprite("background.png", BareFrame::kFrame.centre());
    for (int i = 0; i < kPictures; ++i) {
      layer.addSprite(kName(i), i < kShown ? BareFrame::spriteCentre(i, 0) : Vec2{10000, 10000});
    }
    race.game.engine.draw();
  });
  state.SetLabel("target: ratio at most 30");
}
// Fewer rounds than above, as each one builds a whole scene.
BENCHMARK(SceneOf280Pictures)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmere
