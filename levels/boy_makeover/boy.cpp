#include "levels/boy_makeover/boy.h"

namespace quillmere::boy_makeover {

SkeletonNode* addBoy(Node& scene) {
  SkeletonNode* boy =
      scene.addSkeleton("Boy_Makeover.json", "Boy_Makeover.atlas", {364, -550}, {.scale = 0.9f});
  boy->play("Happy");
  // His spare hand, his other mouths, and all that the tools will put on his face.
  boy->hideSlots({"right_hand 2", "Lips Sad", "Lips Normal", "pimple-1 cream", "pimple-2 cream",
                  "pimple-3 cream", "Pimple Creamuse-1", "Pimple Creamuse-2", "Pimple Creamuse-3",
                  "face nask", "Goggles", "foam_"});
  return boy;
}

}  // namespace quillmere::boy_makeover
