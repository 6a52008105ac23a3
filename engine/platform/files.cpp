/*
 * Finds and reads files by name, and replaces saved files whole. replaceFile writes and syncs a
 * neighbouring file, renames it over the old one and then syncs the folder. Failed reads throw,
 * while failed writes come back as an error code.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace quillmere {
namespace fs = std::filesystem;
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAndSync(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take just part of the bytes: 4 of 10 leaves 6 for the next round. One
    // interrupted by a signal is tried again.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return lastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  // The data must be on the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

// A rename survives a power cut only once its folder is synced. Not every file system can do that.
void syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

Files::Files(fs::path resources, fs::path writable)
    : resourceFolder(std::move(resources)), writableFolder(fs::absolute(writable) / "") {
  std::error_code error;
  fs::create_directories(writable, error);
  if (error) logError("cannot make the folder " + writable.string() + ": " + error.message());
}

// Joining a full path drops the folder before it, which is how saved files are reached.
fs::path Files::pathOf(const std::string& name) const { return resourceFolder / name; }

bool Files::exists(const std::string& name) const {
  std::error_code ignored;
  return fs::is_regular_file(pathOf(name), ignored);
}

std::string Files::read(const std::string& name, std::size_t atMost) const {
  const fs::path path = pathOf(name);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) throw FatalError("cannot read " + path.string() + ": " + error.message());

  std::string bytes(std::min<std::uintmax_t>(size, atMost), '\0');
  // If the file has shrunk since its size was taken, the read falls short and throws instead of
  // returning zeros at the end.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw FatalError("cannot read " + path.string());
  }
  return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
  // In the same folder, so that the rename stays within one file system.
  const std::string aside = path.string() + ".new";
  const int descriptor = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return lastError();

  std::error_code error = writeAndSync(descriptor, bytes);
  // Closing may still report a failed write. An earlier error is kept, as it is nearer the cause.
  if (close(descriptor) != 0 && !error) error = lastError();
  if (!error) fs::rename(aside, path, error);
  if (error) {
    unlink(aside.c_str());
    return error;
  }
  syncFolder(path.parent_path());
  return {};
}

}  // namespace quillmere
