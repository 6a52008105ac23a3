/*
 * Gives the folders set by the build, and makes temporary ones that last as long as their object.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace quillmere {

std::filesystem::path sourceFolder() { return SOURCE_FOLDER; }

std::filesystem::path builtResources() { return RESOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quillmere-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the path is taken from `pattern` only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  root = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error this way keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
  std::ofstream(root / name, std::ios::binary) << bytes;
}

}  // namespace quillmere
