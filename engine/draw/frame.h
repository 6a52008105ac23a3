// Draws a tree of nodes, and whole frames.
#pragma once

#include "engine/core/color.h"
#include "engine/draw/image.h"

namespace quillmere {

class Canvas;
class Node;
class Renderer;

// Draws what is visible of `root` and its descendants: by global z, then in the order of the tree. The
// canvas stands for the space of the root's parent.
void drawTree(const Node& root, Canvas& canvas);

// Clears the screen and draws `scene`, if there is one, with `window` stretched over `frame` pixels. `veil`
// is the opacity of the black that a fade lays over it.
void drawFrame(Renderer& renderer, const Node* scene, Size window, Size frame, Opacity veil = 0);

// The frame drawn last, before the host has swapped it away.
Image readFrame(Renderer& renderer, Size frame);

}  // namespace quillmere
