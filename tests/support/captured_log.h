// Takes the log for as long as it lives, and keeps the errors.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace quillmere {

class CapturedLog {
 public:
  CapturedLog()
      : previous(setLogSink([this](LogLevel level, const std::string& line) {
          if (level == LogLevel::Error) errors.push_back(line);
        })) {}
  ~CapturedLog() { setLogSink(std::move(previous)); }

  std::vector<std::string> errors;

 private:
  LogSink previous;
};

}  // namespace quillmere
