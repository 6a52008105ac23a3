#include "levels/hidden_objects/magnifier.h"

#include "levels/hidden_objects/hidden_object_view.h"

namespace quillmere::hidden_objects {
namespace {

constexpr Opacity kRetired = 250;

}  // namespace

Magnifier::Magnifier(HiddenObject_View& owner) : Activity(owner), looking(owner, [this] { Check_hint(); }) {}

void Magnifier::build() {
  button = scene.addSprite("magnifine_Use_Tamsk.png", {66.594f, 75.062f});
  hintParticle = scene.addParticles("indication_particle.plist", parkPos,
                                    {.z = 200000, .scale = 0.6f, .visible = false});
}

void Magnifier::tap() {
  if (button->opacity() == kReady && button->idle() && button->contains(scene.touchPoint)) looking.every(0);
}

void Magnifier::retire() { button->setOpacity(kRetired); }

// Looks at one thumbnail a frame, so between the two sets it waits for the second.
void Magnifier::Check_hint() {
  hintSlot = hintSlot % scene.search.thumbs.count + 1;
  if (scene.search.thumbs[hintSlot].sprite->opacity() != kWanted) return;
  looking.cancel();
  get_hint();
}

void Magnifier::get_hint() {
  playSound("touch_.mp3");
  button->run(jelly(), delay(2));
  const int item = scene.search.thumbs[hintSlot].item;
  if (!item) return;  // Found this moment, though its thumbnail has not faded yet.

  hintParticle->restart();
  playSound("magical_stars.mp3");
  hintParticle->run(place(scene.search.roomItems[item]->position()), show(), delay(1.5f), hide(),
                    place(parkPos));
}

}  // namespace quillmere::hidden_objects
