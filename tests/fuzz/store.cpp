#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/text.h"
#include "engine/platform/key_value_store.h"
#include "tests/fuzz/target.h"

using namespace quillmere;

// Whatever the file held, the store opens and keeps the next write.
void tryInput(std::string_view text) {
  setLogSink([](auto&&...) {});
  const std::filesystem::path folder = "store";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  std::ofstream(folder / KeyValueStore::kFileName, std::ios::binary) << text;

  KeyValueStore(folder).setInt("written", 7);
  if (KeyValueStore(folder).getInt("written") != 7) std::abort();
}
