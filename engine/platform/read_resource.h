// Joins a resource file to a reader that knows only text.
#pragma once

#include <string>

#include "engine/core/errors.h"
#include "engine/platform/files.h"

namespace quillmere {

// Gives what `reader` makes of the file, and puts the file's name before any complaint.
template <class Reader>
auto readResource(const std::string& name, Reader reader) {
  const std::string text = files().read(name);
  try {
    return reader(text);
  } catch (const FatalError& error) {
    throw FatalError(name + ": " + error.what());
  }
}

}  // namespace quillmere
