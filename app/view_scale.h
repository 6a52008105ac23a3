// Keeps the music playing and the scene clear of the top banner.
#pragma once

namespace quillmere {

class Node;

// Every story and play scene calls this on its own layer. It checks at once and then every second, as an
// action of the layer: stopping the layer's actions ends it.
void viewScale(Node* layer);

}  // namespace quillmere
