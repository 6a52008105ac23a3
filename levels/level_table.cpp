/*
 * Turns a level number into the story screen that begins it. Levels 1 to 10 each have a case that
 * names a story type for leaveFor, while 0, 11 or a negative number reaches the default and leaves
 * the running scene alone. A new level needs both its include and its case here.
 */
#include "levels/level_table.h"

#include "app/leave.h"
#include "levels/boy_makeover/story.h"
#include "levels/cake/story.h"
#include "levels/cooking/story.h"
#include "levels/fairy/story.h"
#include "levels/flu/story.h"
#include "levels/hidden_objects/story.h"
#include "levels/lab/story.h"
#include "levels/lunch/story.h"
#include "levels/rain_makeover/story.h"
#include "levels/surprise/story.h"

namespace quillmere {

void openLevel(int level) {
  switch (level) {
    case 1: return leaveFor<fairy::FairyHuman_Story>();
    case 2: return leaveFor<hidden_objects::HiddenObject_Story>();
    case 3: return leaveFor<lab::Lab_cleaning_Story>();
    case 4: return leaveFor<lunch::LunchView_Story>();
    case 5: return leaveFor<rain_makeover::GirlMakeupStory>();
    case 6: return leaveFor<flu::FluViewStory>();
    case 7: return leaveFor<cooking::Food_View_Story>();
    case 8: return leaveFor<boy_makeover::BoyMakeOverStory>();
    case 9: return leaveFor<cake::CakeMakingViewStoryStart>();
    case 10: return leaveFor<surprise::BoyCleaningandDec_Story>();
    default: return;
  }
}

}  // namespace quillmere
