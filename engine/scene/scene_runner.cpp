/*
 * Moves a scene from pending through incoming to running. A replacement waits in pending until
 * finishFrame takes it over at the end of a step, so a scene replaced by a callback outlives that
 * callback. A cut is treated as a fade that has already had its full length, so both take the same
 * path.
 */
#include "engine/scene/scene_runner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/texture_cache.h"
#include "engine/scene/scheduler.h"

namespace quillmere {
namespace {

constexpr Ticks kFadeLength = toTicks(1);
constexpr double kLongestFrame = 0.1;

}  // namespace

void SceneRunner::runScene(std::unique_ptr<Scene> scene) {
  const bool first = !running;
  replaceScene(std::move(scene));
  if (first) finishFrame();
}

void SceneRunner::replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
  // A second request before the frame ends supersedes the first, whose scene goes the way of other
  // discarded nodes.
  if (pending) discard(std::move(pending));
  pending = std::move(scene);
  pendingTransition = transition;
}

void SceneRunner::pause() { scheduler().setPaused(true); }
void SceneRunner::resume() { scheduler().setPaused(false); }
bool SceneRunner::paused() const { return scheduler().paused(); }

void SceneRunner::startAnimation() {
  if (!std::exchange(isAnimating, true)) justRestarted = true;
}

Vec2 SceneRunner::toPixels(Vec2 screenPoint) const {
  const Size window = windowSize();
  // Screen y points up and pixel y points down: with a window 400 high and a frame 800 high, y =
  // 100 becomes 600.
  return {screenPoint.x * frame.width / window.width,
          (window.height - screenPoint.y) * frame.height / window.height};
}

PixelBox SceneRunner::boxInPixels(const Node& node) const {
  const Rect box = node.toScreen().apply(node.contentBox());
  const Vec2 topLeft = toPixels({box.x, box.top()});
  const Size window = windowSize();
  return {topLeft.x, topLeft.y, box.width * frame.width / window.width,
          box.height * frame.height / window.height};
}

void SceneRunner::step(double seconds) {
  // The first frame after a stop must not bring the time spent away with it.
  const double longest = std::exchange(justRestarted, false) ? interval : kLongestFrame;
  // Time beyond the limit is dropped, so a long stall slows the game down instead of making it
  // jump.
  const double wanted = roundedAway + std::clamp(seconds, 0.0, longest);
  const Ticks ticks = toTicks(wanted);
  roundedAway = wanted - toSeconds(ticks);
  played += ticks;

  if (incoming && !paused()) fadeElapsed += ticks;
  scheduler().step(ticks);
  finishFrame();
}

void SceneRunner::finishFrame() {
  if (pending) {
    incoming = std::move(pending);
    incoming->setOnStage(true);
    // Without a running scene there is nothing to fade from, and the full length lets the new one
    // start in this same call.
    fadeElapsed = running && pendingTransition == Transition::Fade ? 0 : kFadeLength;
  }
  while (!discarded.empty()) std::exchange(discarded, {}).clear();
  if (incoming && fadeElapsed >= kFadeLength) {
    // The old scene is destroyed here, before the cache is swept.
    running = std::move(incoming);
    textureCache().removeUnused();
    if (onSceneStarted) onSceneStarted(*running);
  }
}

const Scene* SceneRunner::sceneInView() const {
  return incoming && fadeElapsed >= kFadeLength / 2 ? incoming.get() : running.get();
}

Opacity SceneRunner::veil() const {
  if (!incoming) return 0;
  // The veil is 0 at both ends and 255 at half time; at a quarter of the length the quotient is
  // about 127, so it is half opaque.
  return static_cast<Opacity>(255 - 255 * std::abs(2 * fadeElapsed - kFadeLength) / kFadeLength);
}

}  // namespace quillmere
