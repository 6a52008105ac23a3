// Where tests find the project's files, and where they may write their own.
#pragma once

#include <filesystem>
#include <string_view>

namespace quillmere {

std::filesystem::path sourceFolder();
std::filesystem::path builtResources();

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return root; }
  void write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path root;
};

}  // namespace quillmere
