// The real game on a simulated clock. All input goes through here, and all that happens is traced.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridges/reward_listener.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/renderer.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "host/desktop/desktop_host_calls.h"
#include "tests/playtest/options.h"
#include "tests/playtest/trace.h"
#include "tests/support/folders.h"

namespace quillmere::playtest {

// There is one at a time.
class SimulatedGame : private DesktopHostCalls {
 public:
  // Starts at the splash, or at the story of the chosen level.
  explicit SimulatedGame(const Options& options);
  ~SimulatedGame() override;
  static SimulatedGame& current();

  // Raises a Failure at a missing sound, and at a loop that outlasts its level.
  void stepFrame();
  void draw() { engine.draw(); }

  // Points are on the screen, in design units. They are rounded to whole ones, as the trace holds them, and
  // kept within reach.
  void touch(TouchPhase phase, int finger, Vec2 point);
  // Ends the finger's touch where it is, if it is down.
  void lift(int finger, TouchPhase how = TouchPhase::Up);
  void releaseKey(int keyCode);
  void setInBackground(bool away);
  void reward(RewardEvent event);
  // Makes the next frame this long.
  void stall(double seconds);
  // Does what an input line of a trace says, and ignores any other line.
  void feed(const std::string& line);

  double now() const { return clock; }
  double frameSeconds() const { return 1.0 / options.fps; }
  bool inBackground() const { return away; }
  std::optional<Vec2> fingerAt(int finger) const;
  // The part of the screen that the banner leaves free.
  Rect reach() const;
  Vec2 withinReach(Vec2 point) const;
  Layer& layer() const;
  // Counts the scenes that have started, so that a change is seen even between two of one class.
  int sceneNumber() const { return scenesStarted; }
  int videosRequested() const { return videoRequests; }
  const std::vector<Event>& events() const { return log; }
  TraceView trace() const { return {log, frameSeconds()}; }

  // The level that ended in the last frame, or 0.
  int levelJustEnded() const { return justEnded; }
  int laps() const { return lapsPlayed; }
  // Whether the chosen level has ended, or the whole story has come round to level 1 again.
  bool finished() const { return isFinished; }
  // Such as "in FluView at 12.3 s, level 6, seed 1".
  std::string whereabouts() const;

  const Options options;

 private:
  std::string call(const HostMethod& method, std::span<const int> arguments) override;
  void launch();
  void listen();
  void record(std::string text);
  void noteScene(Scene& scene);
  void endLevel();
  void saveShot();

  double clock = 0, nextShot;
  std::optional<double> longFrame;
  bool away = false, isFinished = false;
  int scenesStarted = 0, videoRequests = 0, levelInPlay = 0, justEnded = 0, lapsPlayed = 0;
  std::string sceneName = "no scene";
  std::map<int, Vec2> fingers;
  std::vector<Event> log;
  std::ofstream traceFile;

  TemporaryFolder temporaryData;
  Files fileAccess;
  std::unique_ptr<OffscreenContext> gl;
  std::unique_ptr<Renderer> drawing;
  SilentAudioOutput speaker;
  Engine engine;
};

}  // namespace quillmere::playtest
