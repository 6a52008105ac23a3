// Vuvo's room and the 21 things that lie about in it, as both scenes of level 2 show them.
#pragma once

#include "engine/core/text.h"
#include "engine/nodes/sprite.h"
#include "toolkit/numbered.h"

namespace quillmere::hidden_objects {

using RoomItems = Numbered<Sprite*, 21>;

constexpr const char* kRoomPicture = "Hidden_Objects_bg_Tamsk.png";
constexpr NumberedName kItemPicture = "Use_%d_Tamsk.png";

RoomItems addRoomItems(Node& scene);

}  // namespace quillmere::hidden_objects
