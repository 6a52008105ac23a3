#include "levels/level_table.h"

#include "app/leave.h"

namespace quillmere {

// One line a level: `case N: return leaveFor<ItsStory>();`
void openLevel(int level) {
  switch (level) {
    default: return;
  }
}

}  // namespace quillmere
