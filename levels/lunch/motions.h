// The movements that the lunch's activities share.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillmere::lunch {

// Things wait this far from their places, and slide by as much to come and go.
constexpr Vec2 kLeft{-1000, 0}, kRight{1000, 0}, kUp{0, 1000}, kDown{0, -1000};

// They all slide, with one whoosh.
void slideTogether(const std::vector<Node*>& nodes, Vec2 offset, float wait = 0);

// For pop-ups and thought bubbles, 0.5 s each.
Action popOpen();
Action popShut();
// For what lies on a closing pop-up without being its child.
Action shrinkWithPopUp();

// Takes a node that has done its work out of the scene.
Action vanish(Node* node);

// Endless particles, as yet stopped.
ParticleSystem* addStream(Node& parent, const std::string& file, Vec2 position, int z = 0);
// The stream flows for a while and is then gone, all at once.
void flowFor(ParticleSystem* stream, float seconds);

// For thumbnails, 0.5 s each.
Action spinIn();
Action spinOut();

}  // namespace quillmere::lunch
