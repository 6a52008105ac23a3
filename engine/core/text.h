// String formatting, checked by the compiler, and the log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillmere {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// A pattern such as "level_%d.png" that can be stored and passed on. It compiles only if it holds exactly
// one "%d" and no other conversion.
class NumberedName {
 public:
  consteval NumberedName(const char* text) : pattern(text) {
    const auto at = pattern.find('%');
    if (at == pattern.npos || pattern.substr(at, 2) != "%d" || pattern.rfind('%') != at) throw "needs one %d";
  }
  std::string operator()(int number) const;

 private:
  std::string_view pattern;
};

void logDebug(std::string_view message, std::string_view tag = "quillmere");
void logError(std::string_view message);

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Takes the log's lines, from any thread, in place of standard error. Gives the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace quillmere
