/*
 * Keeps one flag per level in the key-value store and works out all progress from those flags.
 */
#include "app/progress.h"

#include "app/globals.h"
#include "engine/core/text.h"
#include "engine/platform/key_value_store.h"

namespace quillmere {
namespace {

constexpr NumberedName kLevelOpenKey = "LevelOpen_%d";

}  // namespace

bool isLevelOpen(int level) { return level == 1 || store().getBool(kLevelOpenKey(level)); }

// Searches downwards and ends at level 1 at the latest, which is open without a flag. Gaps do not
// matter: with flags for 3 and 7 the answer is 7.
int highestOpenLevel() {
  int level = kLevelCount;
  while (!isLevelOpen(level)) --level;
  return level;
}

// After level 10 this sets a flag for level 11, which `highestOpenLevel` does not look at.
void unlockNextLevel() {
  store().setBool(kLevelOpenKey(LEVEL_NO + 1), true);
  store().flush();
}

}  // namespace quillmere
