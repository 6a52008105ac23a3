/*
 * Poses an accepted skeleton at rest, then in its animations from their start to twice their
 * duration.
 */
#include "engine/skeleton/pose.h"
#include "tests/fuzz/target.h"

using namespace quillmere;

void tryInput(std::string_view text) {
  // Static, so that it is parsed only once per process.
  static const Atlas atlas =
      readAtlas("page.png\nsize: 8,8\narm\n xy: 0,0\n size: 4,4\nopen eye\n xy: 4,4\n size: 4,4\n");
  const Skeleton skeleton = readSkeleton(text, atlas);
  pose(skeleton, {}, 0);
  for (const auto& [name, animation] : skeleton.animations)
    for (float share : {0.f, 0.3f, 0.7f, 1.f, 2.f}) pose(skeleton, animation, animation.duration * share);
}
