// Drives the engine from a window's events and the wall clock.
#pragma once

namespace quillmere {

class Engine;
class Window;

// Returns when the game ends or the window is closed.
void runMainLoop(Engine& engine, Window& window);

}  // namespace quillmere
