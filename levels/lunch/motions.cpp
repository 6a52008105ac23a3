/*
 * Builds the timed movements and particle streams for the lunch: the functions returning an Action
 * leave it to the caller to run, while slideTogether and flowFor start theirs on the nodes at
 * once.
 */
#include "levels/lunch/motions.h"

#include "engine/nodes/particle_system.h"
#include "toolkit/shapes.h"

namespace quillmere::lunch {

void slideTogether(const std::vector<Node*>& nodes, Vec2 offset, float wait) {
  // front() is read only inside the loop, so an empty list does nothing.
  for (Node* node : nodes)
    node->run(delay(wait), node == nodes.front() ? slideWithSound(offset) : slideBy(offset));
}

Action popOpen() { return spawn(sound("open_the_popup.mp3"), scaleTo(0.5f, 1)); }

Action popShut() { return spawn(sound("pop_up_close.mp3"), scaleTo(0.5f, 0)); }

Action shrinkWithPopUp() { return spawn(scaleTo(0.5f, 0), moveTo(0.5f, kScreenCentre)); }

Action vanish(Node* node) {
  return [node] { node->removeFromParent(); };
}

ParticleSystem* addStream(Node& parent, const std::string& file, Vec2 position, int z) {
  ParticleSystem* stream = parent.addParticles(file, position, {.z = z});
  stream->setDuration(kEndless);
  stream->stop();
  return stream;
}

void flowFor(ParticleSystem* stream, float seconds) {
  stream->restart();
  stream->run(delay(seconds), hide(), [stream] { stream->stop(); });
}

// A whole turn brings the node back to the angle it started from.
Action spinIn() { return spawn(scaleTo(0.5f, 1), rotateBy(0.5f, -360)); }

Action spinOut() { return spawn(scaleTo(0.5f, 0), rotateBy(0.5f, 360)); }

}  // namespace quillmere::lunch
