/*
 * Carries the glass away one shard at a time. Tool5_Action looks for a shard under the probe,
 * takes the tweezers from the finger and starts a chain of actions in which drop and
 * returnTweezers are callbacks.
 */
#include "levels/lab/shards.h"

#include "levels/lab/lab_cleaning.h"

namespace quillmere::lab {
namespace {

constexpr Vec2 shardPos[] = {{422.77f, 461.219f},
                             {493.57f, 461.34f},
                             {273.407f, 436.508f},
                             {163.475f, 438.055f},
                             {355.572f, 449.498f}};

}  // namespace

void Shards::build() { shards = addMovables(scene, "LV_Tool5_Dirt_%d.png", shardPos); }

void Shards::Tool5_Action() {
  // The number is 0 when the probe touches no remaining shard, and then nothing changes.
  const int number =
      shards.find([this](const Movable& each) { return each.left() && scene.probe->overlaps(each.sprite); });
  if (!number) return;

  Sprite* shard = shards[number].sprite;
  shards[number].putAway = true;
  shard->setVisible(false);
  scene.touchLock = false;
  playSound("LC_Pluck.mp3");

  Sprite* tweezers = scene.tools.held();
  tweezers->stopActions();
  tweezers->setPicture("LC_Use_Image_5_2.png");
  tweezers->run(
      jelly(), moveTo(0.5f, {643, 326}), [this, shard] { drop(shard); }, hide(), delay(0.1f),
      [this] { returnTweezers(); });
}

void Shards::drop(Sprite* shard) {
  shard->setZ(kInsideZ);
  shard->setPosition({613.38f, 274.81f});
  shard->setVisible(true);
  shard->run(Dustbin::tumble(100));
  scene.dustbin.wobble();
}

void Shards::returnTweezers() {
  scene.tools.ToolEnd();
  scene.dustbin.praise();
  // ToolEnd has already sent the tweezers home, after the fifth shard too. Only when none is left
  // does the bin leave and the tool finish.
  if (firstLeft(shards)) return;
  for (const Movable& shard : shards) shard.sprite->setVisible(false);
  scene.dustbin.ToolOut();
  scene.finishTool();
}

}  // namespace quillmere::lab
