// The speed and memory of the whole game as playtest's careful player plays it, each figure beside its floor.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/platform/audio.h"
#include "engine/platform/mixer_output.h"
#include "engine/scene/scene_runner.h"
#include "tests/bench/bare_frame.h"
#include "tests/bench/launch.h"
#include "tests/playtest/playthrough.h"
#include "tests/support/captured_log.h"

namespace quillmere {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kLaunches = 21, kLaps = 3;
// The first lap draws every frame. The later ones, which only show whether memory grows, draw fewer.
constexpr int kLaterLapsDrawEvery = 30;
constexpr int kBareFrameEvery = 100;

double percentile(std::vector<float> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void print(const std::string& what, const std::string& figures, const char* target, bool met) {
  std::printf("%-44s %-46s %-24s %s\n", what.c_str(), figures.c_str(), target, met ? "met" : "MISSED");
  std::fflush(stdout);
}

// Gives the bare program's memory.
double measureLaunches() {
  const std::filesystem::path folder = builtResources().parent_path();
  const TemporaryFolder data;
  std::vector<float> game, bare, bareMemory;
  for (int i = 0; i < kLaunches; ++i) {
    const Launch floor = measureLaunch({folder / "bare_program"});
    bare.push_back(floor.milliseconds);
    bareMemory.push_back(floor.peakMiB);
    game.push_back(
        measureLaunch({folder / "quillmere", "--size", "768x1024", "--data", data.path()}).milliseconds);
  }
  const double ratio = percentile(game, 0.5) / percentile(bare, 0.5);
  print("launch to the first frame",
        format("%.0f ms; bare %.0f ms; %.2f times", percentile(game, 0.5), percentile(bare, 0.5), ratio),
        "at most 1.3 times", ratio <= 1.3);
  return percentile(bareMemory, 0.5);
}

void measureWithoutDrawing() {
  const auto start = Clock::now();
  playtest::Playthrough run({});
  run.finish();
  const double seconds = Milliseconds(Clock::now() - start).count() / 1000, speed = run.game.now() / seconds;
  print("the whole story without drawing",
        format("%.0f s in %.2f s; %.0f times real time", run.game.now(), seconds, speed),
        "at least 200 times", speed >= 200);
}

// Plays three laps with the real renderer and the real mixer. A frame's time is all of its work: the player,
// the step, starting its sounds, and drawing until GL has finished.
class DrawnStory {
 public:
  void play() {
    run.playUntil([this] {
      afterStep();
      return run.game.finished();
    });
  }

  void report(double bareMiB) const {
    const double floor = percentile(bareTimes, 0.5);
    for (const auto& [scene, times] : frameTimes) {
      const double slow = percentile(times, 0.99);
      print("frame, 99th percentile: " + scene,
            format("%.1f ms; bare %.1f ms; %.2f times", slow, floor, slow / floor), "at most 2.5 times",
            slow <= 2.5 * floor);
    }
    print("the longest change of scene",
          format("%.0f ms to %s; %.0f frames", longestChange, longestChangeTo.c_str(), longestChange / floor),
          "at most 30 bare frames", longestChange <= 30 * floor);
    print("peak memory, with drawing and sound",
          format("%.0f MiB; bare %.0f MiB; %.0f more", peakMiB, bareMiB, peakMiB - bareMiB),
          "at most 60 MiB more", peakMiB - bareMiB <= 60);
    const double first = afterLap.front(), last = afterLap.back(), growth = 100 * (last - first) / first;
    print("memory after three laps", format("%.1f MiB; after one %.1f MiB; %+.1f %%", last, first, growth),
          "within 2 %", std::abs(growth) <= 2);
  }

 private:
  void afterStep() {
    // A lap ends as level 10 is released. Once the next scene has been drawn, the figure also holds whatever
    // its decoding left in the allocator, which differs by megabytes from one time to the next.
    if (run.game.laps() > std::ssize(afterLap)) {
      if (afterLap.empty()) peakMiB = memoryMiB("self", "VmHWM");
      afterLap.push_back(memoryMiB("self", "VmRSS"));
    }
    const bool firstLap = afterLap.empty();
    playSounds();
    if (firstLap || ++frame % kLaterLapsDrawEvery == 0 || run.game.sceneNumber() != sceneNumber)
      run.game.draw();
    glFinish();
    if (firstLap) noteTime(Milliseconds(Clock::now() - frameStart).count());

    sceneNumber = run.game.sceneNumber();
    if (firstLap && ++frame % kBareFrameEvery == 0)
      bareTimes.push_back(millisecondsOf([this] { bare.draw(frame); }));
    frameStart = Clock::now();
  }

  // A fade builds its scene in one frame and first draws it in a later one, so a change counts as the sum of
  // its two longest frames.
  void noteTime(double milliseconds) {
    const std::string scene = sceneRunner().scene()->name();
    const bool changed = run.game.sceneNumber() != sceneNumber;
    if (!changed && !sceneRunner().changingScene()) return frameTimes[scene].push_back(milliseconds);

    changeTimes.push_back(milliseconds);
    if (!changed) return;
    std::ranges::sort(changeTimes, std::greater{});
    const double change = changeTimes[0] + (changeTimes.size() > 1 ? changeTimes[1] : 0);
    if (sceneNumber > 0 && change > longestChange) {
      longestChange = change;
      longestChangeTo = scene;
    }
    changeTimes.clear();
  }

  // The game outruns the speakers, so each sound ends the one that started a dozen sounds before it.
  void playSounds() {
    for (; eventsHeard < run.game.events().size(); ++eventsHeard) {
      const std::string& event = run.game.events()[eventsHeard].text;
      if (!event.starts_with("sound ")) continue;
      const std::string file = event.substr(std::string_view("sound once ").size());
      SoundId& slot = file == "WOZ_Bg.mp3" ? music : recentSounds[soundsStarted++ % std::size(recentSounds)];
      speakers.stop(slot);
      slot = event.starts_with("sound loop") ? speakers.loop(file) : speakers.play(file);
    }
  }

  playtest::Playthrough run{{.laps = kLaps, .draws = true}};
  BareFrame bare;
  std::unique_ptr<AudioOutput> mixer = openAudioOutput(files());
  Audio speakers{*mixer};
  SoundId music = 0, recentSounds[12] = {};
  std::size_t eventsHeard = 0, soundsStarted = 0;

  int frame = 0, sceneNumber = 0;
  Clock::time_point frameStart = Clock::now();
  std::map<std::string, std::vector<float>> frameTimes;
  std::vector<float> bareTimes, changeTimes;
  double longestChange = 0, peakMiB = 0;
  std::string longestChangeTo;
  std::vector<double> afterLap;
};

}  // namespace
}  // namespace quillmere

int main() {
  using namespace quillmere;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const CapturedLog quiet;

  const double bareMiB = measureLaunches();
  {
    DrawnStory story;
    story.play();
    story.report(bareMiB);
  }
  measureWithoutDrawing();
}
