/*
 * Formats strings and writes log lines to one process-wide sink, or to standard error while none
 * is set. The sink runs under the same mutex that guards its replacement, so it is not swapped in
 * mid-call. It must not log or set a sink itself, since the mutex is not recursive.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace quillmere {
namespace {

std::mutex logMutex;
LogSink logSink;

void write(LogLevel level, std::string_view tag, std::string_view message) {
  const std::string line = std::string(tag).append(": ").append(message);
  const std::lock_guard lock(logMutex);
  if (logSink) return logSink(level, line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

std::string format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  // This pass only measures. It uses up the argument list, which is why the list is started again
  // for the second pass.
  const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
  va_end(arguments);

  // A failed measurement is negative and ends as an empty string.
  std::string text(std::max(length, 0), '\0');
  va_start(arguments, pattern);
  // The extra byte is for the closing zero, which falls on the string's own terminator.
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

// The constructor has proved that there is one "%d", so the search cannot fail: "level_%d.png"
// with 7 gives "level_7.png".
std::string NumberedName::operator()(int number) const {
  return std::string(pattern).replace(pattern.find('%'), 2, std::to_string(number));
}

void logDebug(std::string_view message, std::string_view tag) { write(LogLevel::Debug, tag, message); }

void logError(std::string_view message) { write(LogLevel::Error, "quillmere: error", message); }

LogSink setLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

}  // namespace quillmere
