// The desktop game's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/core/geometry.h"

namespace quillmere {

extern const char* const kUsage;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false;
  std::optional<Size> size;
  std::filesystem::path data;
  std::filesystem::path resources;
};

// Fills in the default folders. Throws a UsageError.
Options parseOptions(std::span<char*> arguments);

}  // namespace quillmere
