// The game's resources by name, and the one folder in which it may write.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quillmere {

class Files {
 public:
  // Makes the writable folder if it can; play goes on without it.
  Files(std::filesystem::path resources, std::filesystem::path writable);

  // A name is that of a resource, or the full path of a file that the game saved.
  std::filesystem::path pathOf(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Throws a FatalError that names the file if it cannot be read.
  std::string read(const std::string& name, std::size_t atMost = std::string::npos) const;

  // A full path that ends with a slash.
  const std::string& writablePath() const { return writableFolder; }

 private:
  std::filesystem::path resourceFolder;
  std::string writableFolder;
};

Files& files();

// Writes aside, syncs and renames, so that the file is at every moment either the old one or the new.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillmere
