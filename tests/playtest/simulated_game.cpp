/*
 * Runs the game engine on a clock that moves only in stepFrame, and logs what goes in and what
 * comes out. The constructor launches the game and then publishes it through current(). Input
 * methods such as touch and releaseKey record a line and pass the input on, while the callbacks
 * set up in listen record sounds, stored values and scenes. feed turns recorded input lines back
 * into the same calls, so that a trace can be replayed. noteScene notices the end of a level
 * during the engine's step, and stepFrame acts on it afterwards.
 */
#include "tests/playtest/simulated_game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/globals.h"
#include "engine/core/text.h"
#include "engine/draw/frame.h"
#include "engine/draw/png.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene_runner.h"
#include "levels/level_table.h"
#include "shell/loader.h"

namespace quillmere::playtest {
namespace {

// In the order of TouchPhase and RewardEvent.
constexpr std::array kPhaseNames{"down", "move", "up", "cancel"};
constexpr std::array kRewardNames{"loaded", "failed", "earned"};

constexpr const char* kMusic = "WOZ_Bg.mp3";
constexpr std::int64_t kStartTime = 1'700'000'000;

SimulatedGame* currentGame = nullptr;

// The place of a name in the array is the value of the enum, so "up" gives 2. The names must
// therefore keep the enum's order. It serves bool as well, where the first name means false.
template <class Enum, std::size_t Count>
Enum named(const std::array<const char*, Count>& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw Failure("a trace cannot say \"" + name + "\"");
  return static_cast<Enum>(found - names.begin());
}

// A test program plays many games in one process.
void resetGlobals() {
  LEVEL_NO = open_check = soundbg = RainSound1 = 0;
  LockManage = true;
  RateUsManage = false;
}

}  // namespace

// Members are built in the order of their declaration: the temporary folder before the files that
// may use its path, the offscreen context before the GLES renderer, and the engine after all that
// it is given. Asking for shots creates the context even if options.draws is off.
SimulatedGame::SimulatedGame(const Options& options)
    : options(options),
      nextShot(options.shotsFrom),
      fileAccess(builtResources(),
                 options.data.empty() ? temporaryData.path() : std::filesystem::absolute(options.data)),
      gl(options.draws || !options.shots.empty() ? std::make_unique<OffscreenContext>(options.frame)
                                                 : nullptr),
      drawing(gl ? makeGlesRenderer() : makeSilentRenderer()),
      speaker(&fileAccess),
      engine({*drawing, speaker, *this, fileAccess, options.seed, kStartTime + options.seed, options.frame}) {
  if (!options.trace.empty()) {
    traceFile.open(options.trace);
    if (!traceFile) throw Failure("cannot write " + options.trace);
  }
  if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
  bannerHeight = options.banner;
  try {
    launch();
  } catch (const std::exception& error) {
    throw Failure(format("%s, while the first scene was built, seed %u", error.what(), options.seed));
  }
  // Set last, because a constructor that throws gets no destructor call to clear the pointer
  // again.
  currentGame = this;
}

SimulatedGame::~SimulatedGame() { currentGame = nullptr; }

SimulatedGame& SimulatedGame::current() { return *currentGame; }

void SimulatedGame::launch() {
  resetGlobals();
  // Must be the first line recorded, since a replay reads its options from there.
  record(options.startLine());
  // The whole story is listened to from the splash on. For a single level the listeners wait until
  // the launch is over, which keeps the launch itself out of the trace.
  if (options.level == kAllLevels) listen();
  if (!engine.launch(startApplication())) throw Failure("the launch failed");
  if (options.level == kAllLevels) return;

  listen();
  LEVEL_NO = options.level;
  openLevel(LEVEL_NO);
  if (!sceneRunner().changingScene()) throw Failure("the level table lacks this level");
  // A step of no length lets the engine act on the scene change while the clock still stands at 0.
  engine.step(0);
}

void SimulatedGame::listen() {
  speaker.onStart = [this](const std::string& file, bool looping) {
    record((looping ? "sound loop " : "sound once ") + file);
  };
  speaker.onLoopStop = [this](const std::string& file) { record("stop " + file); };
  store().onWrite = [this](const auto& key, const auto& value) { record("store " + key + " " + value); };
  engine.watchScenes([this](Scene& scene) { noteScene(scene); });
}

void SimulatedGame::record(std::string text) {
  // Line by line, so that the trace of a crash is whole.
  if (traceFile.is_open()) traceFile << format("%.3f ", clock) << text << std::endl;
  // Nothing asks about moves, and they would be most of the log.
  if (!text.starts_with("touch move")) log.push_back({clock, std::move(text)});
}

// Answers as the desktop does, except that a video's reward is left to whoever gives the input.
std::string SimulatedGame::call(const HostMethod& method, std::span<const int> arguments) {
  const std::string name = method.name;
  // In a JNI signature, ")V" at the end means that nothing is returned. Such calls are only
  // recorded, while those with a result go to the desktop's answer and leave no line.
  if (!std::string_view(method.signature).ends_with(")V")) return DesktopHostCalls::call(method, arguments);
  std::string line = "host " + name;
  for (const int argument : arguments) line += format(" %d", argument);
  record(line);
  if (name == "RewardVideoAD") ++videoRequests;
  return {};
}

void SimulatedGame::noteScene(Scene& scene) {
  ++scenesStarted;
  sceneName = scene.name();
  record("scene " + sceneName);
  if (dynamic_cast<LoadingScreen_Complete*>(&scene.layer())) {
    // The loader's arrival marks the end of a level. levelInPlay still names the level before it,
    // or is 0 after a scene outside the levels, and then nothing has ended.
    justEnded = levelInPlay;
  } else {
    levelInPlay = LEVEL_NO;
    // The whole story ends where it began, in level 1.
    isFinished |= options.level == kAllLevels && lapsPlayed == options.laps;
  }
}

void SimulatedGame::stepFrame() {
  // The exchange empties longFrame, so a stall stretches one frame and the next has its usual
  // length.
  const double seconds = std::exchange(longFrame, std::nullopt).value_or(frameSeconds());
  clock += seconds;
  // Cleared before the step, because noteScene may set it during the step.
  justEnded = 0;
  engine.step(seconds);

  if (!speaker.missingFiles().empty()) {
    throw Failure("the sound " + *speaker.missingFiles().begin() + " is missing");
  }
  if (sceneRunner().ended()) throw Failure("the game quit");
  // The small tolerance makes up for the rounding errors that pile up in a clock summed from
  // fractions.
  if (!options.shots.empty() && clock >= nextShot - 1e-6 && clock <= options.shotsUntil + 1e-6) saveShot();
  if (justEnded) endLevel();
}

void SimulatedGame::endLevel() {
  for (const std::string& loop : speaker.soundingLoops()) {
    if (loop != kMusic) throw Failure("the loop " + loop + " still sounds after the level");
  }
  if (justEnded == kLevelCount) ++lapsPlayed;
  // A single level is finished here. The whole story goes on until noteScene sees the first scene
  // after the last lap that is not the loader.
  isFinished = options.level != kAllLevels;
}

// Moves nextShot past the clock before drawing, so that a long frame gives one picture and not
// several. With a shot due at 3, one every second and the clock at 5.2, the next is due at 6.
// shotEvery must be above 0 for the loop to end.
void SimulatedGame::saveShot() {
  while (nextShot <= clock + 1e-6) nextShot += options.shotEvery;
  engine.draw();
  const std::string path = format("%s/%07.2f_%s.png", options.shots.c_str(), clock, sceneName.c_str());
  if (!(std::ofstream(path, std::ios::binary) << encodePng(readFrame(*drawing, options.frame)))) {
    throw Failure("cannot write " + path);
  }
}

void SimulatedGame::touch(TouchPhase phase, int finger, Vec2 point) {
  point = withinReach(point);
  const std::optional<Vec2> last = fingerAt(finger);
  // Drops input while the app is away, a move or release of a finger that is not down, and a move
  // to the same place. last holds a rounded point, so the new one has to be rounded before they
  // are compared.
  if (away || (phase != TouchPhase::Down && !last) || (phase == TouchPhase::Move && last == point)) return;

  if (phase == TouchPhase::Down || phase == TouchPhase::Move) {
    fingers[finger] = point;
  } else {
    fingers.erase(finger);
  }
  // Recorded before the engine hears of it, so that the trace shows a touch ahead of the sounds it
  // sets off.
  record(format("touch %s %d %.0f %.0f", kPhaseNames[static_cast<int>(phase)], finger, point.x, point.y));
  engine.touch(phase, finger, sceneRunner().toPixels(point));
}

void SimulatedGame::lift(int finger, TouchPhase how) {
  if (const std::optional<Vec2> point = fingerAt(finger)) touch(how, finger, *point);
}

void SimulatedGame::releaseKey(int keyCode) {
  record(format("key %d", keyCode));
  engine.releaseKey(keyCode);
}

void SimulatedGame::setInBackground(bool leaving) {
  away = leaving;
  record(away ? "app background" : "app foreground");
  // Touches are forgotten without an "up" line, so after the return a finger needs a new Down
  // before it can move.
  if (away) fingers.clear();
  away ? engine.enterBackground() : engine.enterForeground();
}

void SimulatedGame::reward(RewardEvent event) {
  record(std::string("reward ") + kRewardNames[static_cast<int>(event)]);
  reportReward(event);
}

void SimulatedGame::stall(double seconds) {
  // Whole hundredths survive being printed and read back, so a replay gets a frame of the same
  // length: 0.1234 becomes 0.12 both times.
  longFrame = std::round(seconds * 100) / 100;
  record(format("stall %g", *longFrame));
}

void SimulatedGame::feed(const std::string& line) {
  std::istringstream words(line);
  std::string kind, what;
  int number = 0;
  double seconds = 0;
  Vec2 point;
  words >> kind;
  if (kind == "touch" && words >> what >> number >> point.x >> point.y) {
    touch(named<TouchPhase>(kPhaseNames, what), number, point);
  } else if (kind == "key" && words >> number) {
    releaseKey(number);
  } else if (kind == "app" && words >> what) {
    setInBackground(named<bool>(std::array{"foreground", "background"}, what));
  } else if (kind == "reward" && words >> what) {
    reward(named<RewardEvent>(kRewardNames, what));
  } else if (kind == "stall" && words >> seconds && seconds > 0) {
    stall(seconds);
  }
  // A known kind with a missing or malformed word leaves the stream failed and ends here, as
  // "touch down 1 40" does without its y. A kind such as "scene" reads no further and is ignored.
  if (words.fail()) throw Failure("a trace cannot say \"" + line + "\"");
}

std::optional<Vec2> SimulatedGame::fingerAt(int finger) const {
  const auto found = fingers.find(finger);
  return found == fingers.end() ? std::nullopt : std::optional(found->second);
}

Rect SimulatedGame::reach() const {
  const Size window = sceneRunner().windowSize();
  // The banner's share of the frame is taken off the window's height. With a window 768 high, a
  // frame of 600 and a banner of 60, that leaves 691.2, rounded down to 691, and y may run from 1
  // to 690.
  const float belowBanner = window.height * (1 - static_cast<float>(options.banner) / options.frame.height);
  return {1, 1, window.width - 2, std::floor(belowBanner) - 2};
}

Vec2 SimulatedGame::withinReach(Vec2 point) const {
  const Rect free = reach();
  return {std::round(std::clamp(point.x, free.x, free.right())),
          std::round(std::clamp(point.y, free.y, free.top()))};
}

Layer& SimulatedGame::layer() const { return sceneRunner().scene()->layer(); }

std::string SimulatedGame::whereabouts() const {
  const std::string level = levelInPlay ? format(", level %d", levelInPlay) : "";
  return format("in %s at %.1f s%s, seed %u", sceneName.c_str(), clock, level.c_str(), options.seed);
}

}  // namespace quillmere::playtest
