/*
 * Turns a test's wishes into engine steps. Time moves only in whole frames of kFrame, while
 * touches, keys and scene changes are carried through with steps of zero length. What the game
 * does in return is gathered in the host's calls and the list of sounds.
 */
#include "tests/support/test_engine.h"

#include <cmath>

#include "engine/draw/png.h"

namespace quillmere {

std::string RecordingHost::call(const HostMethod& method, std::span<const int> arguments) {
  std::string& line = calls.emplace_back(method.name);
  for (const int argument : arguments) line += " " + std::to_string(argument);
  // A method without an answer gets an empty one, which the lookup adds to the map.
  return answers[method.name];
}

// An empty path selects the engine's own folder, and the speaker then gets no files to look in.
TestEngine::TestEngine(const std::filesystem::path& resources, Size frameSize,
                       std::unique_ptr<Renderer> renderer)
    : fileAccess(resources.empty() ? ownResources.path() : resources, data.path()),
      drawing(std::move(renderer)),
      speaker(resources.empty() ? nullptr : &fileAccess),
      engine({*drawing, speaker, host, fileAccess, 1, 0, frameSize}) {
  speaker.onStart = [this](const std::string& file, bool) { sounds.push_back(file); };
}

void TestEngine::addPicture(const std::string& name, int width, int height) const {
  Image image(width, height);
  image.pixels.assign(image.pixels.size(), {255, 255, 255, 255});
  ownResources.write(name, encodePng(image));
}

Layer& TestEngine::start(std::unique_ptr<Scene> scene) {
  sceneRunner().setDesignResolution(kDesignSize);
  Layer& layer = scene->layer();
  sceneRunner().runScene(std::move(scene));
  // Completes the change of scene without using up any of its time.
  if (sceneRunner().changingScene()) engine.step(0);
  return layer;
}

void TestEngine::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

// Rounds, because a quotient just below a whole number would otherwise lose a frame: 0.75 s is 45
// frames.
void TestEngine::play(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

double TestEngine::playUntil(const std::function<bool()>& condition, double atMost) {
  for (int frames = 0; frames * kFrame <= atMost; ++frames) {
    // Asked before the first step, so a condition that already holds gives 0.
    if (condition()) return frames * kFrame;
    engine.step(kFrame);
  }
  return -1;
}

void TestEngine::touch(TouchPhase phase, Vec2 point, int finger) {
  engine.touch(phase, finger, sceneRunner().toPixels(point));
  engine.step(0);
}

void TestEngine::tap(Vec2 point) {
  touch(TouchPhase::Down, point);
  touch(TouchPhase::Up, point);
}

// Goes through the node's transform, so it hits nodes that have been moved or scaled.
void TestEngine::tap(const Node* node) { tap(node->toScreen().apply(node->contentBox().centre())); }

void TestEngine::releaseKey(int keyCode) {
  engine.releaseKey(keyCode);
  engine.step(0);
}

}  // namespace quillmere
