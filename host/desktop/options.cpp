/*
 * Reads the command line from left to right over a set of default folders, so a repeated option
 * takes its last value. Whatever cannot be understood is thrown as a UsageError.
 */
#include "host/desktop/options.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace quillmere {
namespace fs = std::filesystem;

const char* const kUsage = R"(Usage: quillmere [OPTION]...
A fairy's story in ten levels. Play with the mouse or a touch screen; Escape goes back.

  --size WxH       the window's size (default: 3:4, as large as fits the display)
  --data DIR       where progress is kept (default: $XDG_DATA_HOME/quillmere,
                   or ~/.local/share/quillmere)
  --resources DIR  the pictures and sounds (default: Resources, beside the program)
  --help           show this text
)";

namespace {

constexpr int kLargestSide = 8192;

Size parseSize(const std::string& text) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char separator = 0;
  // After "768x1024" the last number runs into the end of the text and sets eof. "768x1024px"
  // leaves it unset and is refused, and a number too large for an int fails the stream.
  stream >> width >> separator >> height;
  const auto fits = [](int side) { return side >= 1 && side <= kLargestSide; };
  if (!stream || !stream.eof() || separator != 'x' || !fits(width) || !fits(height)) {
    throw UsageError("--size needs a size such as 768x1024, not '" + text + "'");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

// An unset variable counts as an empty path.
fs::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path defaultDataFolder() {
  const fs::path dataHome = environmentPath("XDG_DATA_HOME");
  // The XDG rules say to ignore a relative path, and an empty one is relative too. With HOME at
  // /home/me this gives /home/me/.local/share/quillmere.
  return (dataHome.is_absolute() ? dataHome : environmentPath("HOME") / ".local/share") / "quillmere";
}

fs::path defaultResourceFolder() {
  std::error_code ignored;
  // On Linux this link leads to the running program. If it cannot be read the path is empty, which
  // leaves "Resources" in the working directory.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "Resources";
}

}  // namespace

Options parseOptions(std::span<char*> arguments) {
  Options options{.data = defaultDataFolder(), .resources = defaultResourceFolder()};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    // Moves `i` on to the value, so that the loop does not take it for an option next. A missing
    // or empty value is refused.
    const auto value = [&]() -> std::string {
      if (++i == arguments.size() || !*arguments[i]) throw UsageError(option + " needs a value");
      return arguments[i];
    };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--size") {
      options.size = parseSize(value());
    } else if (option == "--data") {
      options.data = value();
    } else if (option == "--resources") {
      options.resources = value();
    } else {
      throw UsageError("unknown option '" + option + "'");
    }
  }
  return options;
}

}  // namespace quillmere
