/*
 * Turns command line words into Options. Options::read walks over the words and pairs each option
 * with its value, and apply checks that pair as a Setting and stores it in the matching field.
 * What cannot be used raises std::invalid_argument with the option's name. startLine goes the
 * other way and spells out the settings as words that read accepts after the leading "start".
 */
#include "tests/playtest/options.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "app/globals.h"
#include "engine/core/text.h"

namespace quillmere::playtest {
namespace {

struct Setting {
  std::string name, value;

  [[noreturn]] void refuse() const { throw std::invalid_argument(name + " cannot be \"" + value + "\""); }

  template <class Number>
  Number number(Number low, Number high = std::numeric_limits<Number>::max()) const {
    Number result{};
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, result);
    // The whole text must be a number, so "60x" is refused. The range test is negated so that a
    // NaN, for which both comparisons are false, is refused too.
    if (error != std::errc{} || stop != end || !(result >= low && result <= high)) refuse();
    return result;
  }

  // Both halves keep the option's name for the error message. Only the first separator counts, and
  // an empty half, as in "5-", is refused later by number.
  std::pair<Setting, Setting> split(char separator) const {
    const std::size_t at = value.find(separator);
    if (at == std::string::npos) refuse();
    return {{name, value.substr(0, at)}, {name, value.substr(at + 1)}};
  }
};

void apply(const Setting& setting, Options& options) {
  const auto& [name, value] = setting;
  if (name == "--level") {
    options.level = value == "all" ? kAllLevels : setting.number(1, kLevelCount);
  } else if (name == "--seed") {
    options.seed = setting.number(0u);
  } else if (name == "--seeds") {
    const auto [first, last] = setting.split('-');
    options.seed = first.number(1u);
    // The first seed is the lower bound, so "9-3" is refused. As seeds start at 1 here, a lastSeed
    // of 0 can stand for a run without --seeds.
    options.lastSeed = last.number(options.seed);
  } else if (name == "-j") {
    options.jobs = setting.number(1, 256);
  } else if (name == "--fps") {
    options.fps = setting.number(10, 240);
  } else if (name == "--frame") {
    const auto [width, height] = setting.split('x');
    options.frame = {static_cast<float>(width.number(1, 8192)), static_cast<float>(height.number(1, 8192))};
  } else if (name == "--banner") {
    options.banner = setting.number(0);
  } else if (name == "--data") {
    options.data = value;
  } else if (name == "--trace") {
    options.trace = value;
  } else if (name == "--shots") {
    options.shots = value;
  } else if (name == "--shot-every") {
    options.shotEvery = setting.number(0.001);
  } else if (name == "--from") {
    options.shotsFrom = setting.number(0.0);
  } else if (name == "--until") {
    options.shotsUntil = setting.number(0.0);
  } else {
    throw std::invalid_argument("there is no option " + name);
  }
}

}  // namespace

void Options::read(std::span<const std::string> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--skip-story") {
      skipStory = true;
    } else if (word.size() > 2 && word.starts_with("-j")) {
      apply({"-j", word.substr(2)}, *this);
    } else if (++i < words.size()) {
      apply({word, words[i]}, *this);
    } else {
      throw std::invalid_argument(word + " is no option, or lacks its value");
    }
  }
  // Checked after the loop because --banner and --frame may come in either order. For a height of
  // 1024, 512 still passes and 513 does not.
  if (static_cast<float>(banner) > frame.height / 2) throw std::invalid_argument("--banner hides the game");
}

std::string Options::startLine() const {
  const std::string which = level == kAllLevels ? "all" : std::to_string(level);
  return format("start --level %s --seed %u --fps %d --frame %.0fx%.0f --banner %d", which.c_str(), seed, fps,
                frame.width, frame.height, banner);
}

}  // namespace quillmere::playtest
