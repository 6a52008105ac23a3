// The way from the shell into the levels.
#pragma once

namespace quillmere {

// Replaces the running scene by the level's story. Any other number opens nothing.
void openLevel(int level);

}  // namespace quillmere
