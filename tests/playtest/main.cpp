// The playtest command: one run, or one process for each of many seeds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/text.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/replay.h"

namespace quillmere::playtest {
namespace {

constexpr const char* kUsage = R"(Plays the game with no window, on a simulated clock.

  playtest play  --level N|all   a careful player finishes the level, story included, and taps Next
  playtest rough --level N|all   the same player with a toddler beside it; the level must still end
  playtest replay FILE           feeds the input lines of a trace to a fresh game

  --seed S (1)   --fps F (60)   --frame WxH (768x1024)   --banner PX (0)
  --data DIR           the game's writable folder (a new temporary one)
  --skip-story         tap Skip in the film and the stories
  --seeds A-B [-j N]   a run for each seed, N at a time; the seed is added to the names of what they write
  --trace FILE         write what happened
  --shots DIR          draw with the real renderer and save PNGs
  --shot-every S (2)   --from T   --until T   when to take them, in game seconds
)";

// The flush shows each line at once, and also leaves nothing in the buffer that a later fork would
// copy and the child print a second time.
void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Turns an exception into a FAILED line that tells where the game was, and into a false result.
// Success is announced only for a single run, since playSeeds sums up the others.
bool attempt(const SimulatedGame& game, const std::function<void()>& play) {
  try {
    play();
  } catch (const std::exception& error) {
    say(format("FAILED: %s, %s", error.what(), game.whereabouts().c_str()));
    return false;
  }
  if (!game.options.lastSeed) say("finished " + game.whereabouts());
  return true;
}

// The game is built outside attempt, which needs it for whereabouts, so an error while it is set
// up goes on to the handlers in main.
bool playOnce(const Options& options) {
  Playthrough run(options);
  return attempt(run.game, [&run] { run.finish(); });
}

bool replay(const std::string& file, std::span<const std::string> words) {
  const Replay recording(file);
  Options options = recording.options();
  // Read after the recording's own options, so words on the command line override them.
  options.read(words);
  SimulatedGame game(options);
  return attempt(game, [&] { recording.run(game); });
}

// Works on its own copy and keeps the processes from writing over each other: with seed 7, "out"
// becomes "out.7". An empty path stays empty, as that means the option is unset.
Options forSeed(Options options, std::uint32_t seed) {
  options.seed = seed;
  for (std::string* path : {&options.data, &options.trace, &options.shots}) {
    if (!path->empty()) *path += format(".%u", seed);
  }
  return options;
}

// Each seed gets a process of its own, so that a crash names its seed and spares the rest.
bool playSeeds(const Options& options) {
  std::map<pid_t, std::uint32_t> running;
  std::set<std::uint32_t> failed;
  // Wider than a seed on purpose: with a last seed of 4294967295, a 32-bit counter would wrap to 0
  // and the loop would never end.
  for (std::uint64_t next = options.seed; next <= options.lastSeed || !running.empty();) {
    // Fills the free places before it waits. With seeds 1 to 5 and two jobs, 1 and 2 start at
    // once, and each later seed starts when a process has ended.
    if (next <= options.lastSeed && std::ssize(running) < options.jobs) {
      const auto seed = static_cast<std::uint32_t>(next++);
      const pid_t child = fork();
      // The child must leave the loop here, or it would start processes too. Its result travels
      // back through runCommand to main and becomes its exit code.
      if (child == 0) return playOnce(forSeed(options, seed));
      if (child < 0) throw Failure("cannot start a process");
      running[child] = seed;
      continue;
    }
    int status = 0;
    const pid_t child = ::wait(&status);
    if (child < 0) throw Failure("lost a process");
    const std::uint32_t seed = running.extract(child).mapped();
    // Only death by a signal is reported here, because a child that fails with an exception prints
    // its own line. Either way the status is not 0 and the seed counts as failed.
    if (WIFSIGNALED(status)) say(format("FAILED: %s, seed %u", strsignal(WTERMSIG(status)), seed));
    if (status != 0) failed.insert(seed);
  }

  std::string verdict = failed.empty()
                            ? format("finished with seeds %u to %u", options.seed, options.lastSeed)
                            : format("FAILED with %zu of the seeds:", failed.size());
  for (const std::uint32_t seed : failed) verdict += format(" %u", seed);
  say(verdict);
  return failed.empty();
}

bool runCommand(std::span<const std::string> words) {
  const std::string command = words.empty() ? "" : words[0];
  if (command == "--help") return std::fputs(kUsage, stdout) >= 0;
  // Without a file name, replay falls through to the next line and is refused there.
  if (command == "replay" && words.size() >= 2) return replay(words[1], words.subspan(2));
  if (command != "play" && command != "rough") throw std::invalid_argument("say play, rough or replay FILE");

  Options options{.rough = command == "rough"};
  options.read(words.subspan(1));
  return options.lastSeed ? playSeeds(options) : playOnce(options);
}

}  // namespace
}  // namespace quillmere::playtest

int main(int count, char** arguments) {
  using namespace quillmere;
  setLogSink([](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) playtest::say(line);
  });
  // Exit codes are 0 for success, 1 for a failed run and 2 for a wrong command line. The handler
  // for invalid_argument must come first, since the second one would catch it as well.
  try {
    return playtest::runCommand(std::vector<std::string>(arguments + 1, arguments + count)) ? 0 : 1;
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "%s\nplaytest: %s\n", playtest::kUsage, error.what());
    return 2;
  } catch (const std::exception& error) {
    playtest::say(format("FAILED: %s", error.what()));
    return 1;
  }
}
