// Level 7's story: Vuvo rings her mother, who tells her to cook something warm for her sick friend.
#pragma once

#include "toolkit/story_scene.h"

namespace quillmere::cooking {

class Food_View_Story : public Screen<Food_View_Story, StoryScene> {
 public:
  void init() override;

 private:
  void addMom();
  void onLineStart() override;
  void onLineComplete() override;
  void onEnd() override;

  SkeletonNode* momSkeleton = nullptr;
  SkeletonNode* girlSkeleton = nullptr;
};

}  // namespace quillmere::cooking
