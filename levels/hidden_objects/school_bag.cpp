/*
 * Plays the packing scene on a fixed timetable. build() prepares hidden copies of the targets, so
 * the search must have drawn its order by then. ItemAddInBag() locks touches, clears the bar,
 * opens the bag and sends the copies in one after another, and close() follows on a delay of its
 * own.
 */
#include "levels/hidden_objects/school_bag.h"

#include "levels/hidden_objects/hidden_object_view.h"

namespace quillmere::hidden_objects {
namespace {

constexpr Vec2 kBagPlace{414.178f, 188.357f};

// Four moves of 0.3 s each make one hop last 1.2 s.
Action hopIntoBag() {
  return sequence(show(), moveTo(0.3f, {155.327f, 84.426f}), sound("jump_once.mp3"),
                  jumpTo(0.3f, {180.887f, 271.334f}, 50), jumpTo(0.3f, {386.965f, 266.541f}, 50),
                  sound("add.mp3"), spawn(moveTo(0.3f, {426.903f, 119.571f}), scaleTo(0.3f, 0.7f)), hide());
}

}  // namespace

// The copies lie between the bag's back and its front, so that they drop inside.
void SchoolBag::build() {
  bagVeil = scene.addSprite("Trans_bg_Tamsk.png", kScreenCentre, {.scale = 0});
  bagBack = scene.addSprite("Bag_use_Tamsk.png", kBagPlace, {.scale = 0});
  for (int k : bagCopies.numbers())
    bagCopies[k] = scene.addSprite(kItemPicture(scene.search.targetOrder[k]), {-50, 82.829f},
                                   {.scale = 1.2f, .visible = false});
  bagFront = scene.addSprite("Up_Bag_Tamsk.png", kBagPlace, {.scale = 0});
}

void SchoolBag::ItemAddInBag() {
  scene.touchLock = true;
  scene.search.shrinkBar();
  bagVeil->run(sound("popup_open.mp3"), scaleTo(0.1f, 1, Ease::BackOut));
  bagBack->run(scaleTo(0.3f, 1, Ease::BackOut));
  // The bag closes at 0.3 + 8 = 8.3 s. The eighth copy starts at 1.1 + 0.7 * 8 = 6.7 s and is
  // inside at 7.9 s, so more copies or a slower hop need a longer delay.
  bagFront->run(scaleTo(0.3f, 1, Ease::BackOut), delay(8), [this] { close(); });
  for (int k : bagCopies.numbers()) bagCopies[k]->run(delay(1.1f + 0.7f * k), hopIntoBag());
}

void SchoolBag::close() {
  scene.ViewCompleteParticle();
  bagVeil->run(fadeOut(0.3f), sound("popup_open.mp3"));
  for (Sprite* half : {bagBack, bagFront}) half->run(scaleTo(0.3f, 0, Ease::BackOut));
}

}  // namespace quillmere::hidden_objects
