/*
 * Places one sprite for each item number, so that the same number selects an item's picture, its
 * position and its entry in the returned table.
 */
#include "levels/hidden_objects/room.h"

namespace quillmere::hidden_objects {
namespace {

// clang-format off
constexpr Numbered<Vec2, RoomItems::count> UseItemPos{{
    {268, 866}, {466, 502}, {440, 559}, {384, 527}, {334, 402}, {578, 556}, {463, 673},
    { 96, 532}, {279, 582}, {607, 375}, {262, 514}, { 85, 713}, {373, 468}, {170, 575},
    {289, 977}, {140, 631}, {595, 483}, {279, 726}, { 42, 486}, {234, 324}, {546, 760}}};
// clang-format on

}  // namespace

// The table holds plain pointers to sprites added to the scene, so it must not be used after they
// are gone.
RoomItems addRoomItems(Node& scene) {
  RoomItems items;
  for (int n : items.numbers()) items[n] = scene.addSprite(kItemPicture(n), UseItemPos[n]);
  return items;
}

}  // namespace quillmere::hidden_objects
