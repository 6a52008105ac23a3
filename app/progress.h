// Which levels are open, as kept in the store.
#pragma once

namespace quillmere {

// Level 1 is always open.
bool isLevelOpen(int level);
int highestOpenLevel();
// Opens the level after LEVEL_NO for good.
void unlockNextLevel();

}  // namespace quillmere
