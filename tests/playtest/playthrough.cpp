/*
 * Drives a simulated game frame by frame. In each frame the scene's player names a move, the hand
 * performs it, a rough run adds the toddler, and endFrame delivers video rewards, steps the game
 * and checks a level that has just ended. The methods for touching by hand skip the player but
 * share endFrame. Events are read from the game's growing list, with one index for headway and
 * another for the start of the current level.
 */
#include "tests/playtest/playthrough.h"

#include <array>

#include "engine/core/text.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/scene_runner.h"
#include "tests/playtest/shell_player.h"

namespace quillmere::playtest {
namespace {

// Game seconds without headway after which a level counts as stalled.
constexpr double kCarefulPatience = 120, kRoughPatience = 300;
constexpr double kVideoLength = 1;

std::string describe(const Move& move) {
  // Indexed by Move::Kind, so the order must match that enum.
  constexpr std::array kWants{"waits", "lets go", "taps", "grabs", "carries to", "rubs"};
  std::string text = kWants[static_cast<int>(move.kind)];
  if (move.kind == Move::Kind::Wait || move.kind == Move::Kind::LetGo) return text;
  if (const auto* sprite = dynamic_cast<const Sprite*>(move.node))
    text += " " + sprite->pictureName() + " at";
  text += format(" (%.0f, %.0f)", move.area.centre().x, move.area.centre().y);
  return isRefused(move) ? text + ", which cannot be seen" : text;
}

}  // namespace

void Playthrough::finish() {
  while (!game.finished()) playFrame();
}

void Playthrough::playUntil(const std::function<bool()>& condition) {
  // The condition is tested first, so no frame is played if it holds already.
  while (!condition()) {
    if (game.finished()) throw Failure("the level ended before the condition held");
    playFrame();
  }
}

void Playthrough::playFrame() {
  // A new scene gets a new player, and with it a fresh memory. The old one holds a pointer to the
  // previous layer and must not be asked again.
  if (playersScene != game.sceneNumber()) {
    playersScene = game.sceneNumber();
    player = playerFor(game);
  }
  const Move move = sceneRunner().changingScene() ? letGo() : player();
  watchHeadway(move);
  const std::optional<Vec2> pressed = game.inBackground() ? std::nullopt : hand.perform(move);
  if (game.options.rough) {
    // Sometimes the player dawdles until the hints for an idle child come.
    if (pressed) hand.reactionTime = dice.chance(0.03) ? dice.between(2, 12) : dice.between(0, 0.4);
    toddler.act(move, pressed, game.now() - lastHeadway.time);
  }
  endFrame();
}

void Playthrough::endFrame() {
  answerVideos();
  game.stepFrame();
  if (game.levelJustEnded()) checkExpectations();
}

void Playthrough::answerVideos() {
  // Each request gets one answer, set to arrive after the video's length. A careful run earns it
  // after 1 s; a rough one may wait up to 12 s or be told that loading failed.
  for (; videosAnswered < game.videosRequested(); ++videosAnswered) {
    const bool rough = game.options.rough;
    const double length = rough && dice.chance(0.6) ? dice.between(0, 12) : kVideoLength;
    const bool fails = rough && dice.chance(0.25);
    rewards.push_back({game.now() + length, fails ? RewardEvent::FailedToLoad : RewardEvent::Earned});
  }
  const auto due = [this](const Reward& reward) { return reward.time <= game.now(); };
  for (const Reward& reward : rewards) {
    if (due(reward)) game.reward(reward.event);
  }
  std::erase_if(rewards, due);
}

void Playthrough::watchHeadway(const Move& move) {
  for (; eventsRead < game.events().size(); ++eventsRead) {
    const Event& event = game.events()[eventsRead];
    const bool newScene = event.text.starts_with("scene ");
    if (newScene) seenInScene.clear();
    const bool counts = newScene || event.text.starts_with("sound ") || event.text.starts_with("store ");
    // The insert succeeds only the first time a text comes up in a scene, so a sound that keeps
    // repeating cannot hide a stall.
    if (counts && seenInScene.insert(event.text).second) lastHeadway = event;
  }
  if (game.now() - lastHeadway.time < (game.options.rough ? kRoughPatience : kCarefulPatience)) return;
  throw Failure(format("stalled: nothing new since \"%.3f %s\", and the player %s", lastHeadway.time,
                       lastHeadway.text.c_str(), describe(move).c_str()));
}

void Playthrough::checkExpectations() {
  const std::span<const Event> events = std::span(game.events()).subspan(levelStart);
  // Moves on even when nothing is checked, so that the next level does not see these events.
  levelStart = game.events().size();
  const Level* level = Level::find(game.levelJustEnded());
  const bool careful = !game.options.rough && !game.options.skipStory && !touchedByHand;
  // Uses hadProgress before the next line updates it, so the first lap is still checked and later
  // ones are not.
  if (level && level->expect && careful && !hadProgress) level->expect({events, game.frameSeconds()});
  hadProgress |= game.laps() > 0;
}

Vec2 Playthrough::onScreen(Spot spot) const {
  return game.layer().toScreen().apply(spot.node ? placeOf(spot.node) : spot.point);
}

void Playthrough::press(Spot spot, int finger) {
  game.lift(finger);
  game.touch(TouchPhase::Down, finger, onScreen(spot));
  wait(0);
}

void Playthrough::dragTo(Spot spot, int finger) {
  game.touch(TouchPhase::Move, finger, onScreen(spot));
  wait(0);
}

void Playthrough::lift(int finger) {
  game.lift(finger);
  wait(0);
}

void Playthrough::tap(Spot spot, int finger) {
  press(spot, finger);
  lift(finger);
}

void Playthrough::wait(double seconds) {
  // Every touch by hand ends up here, which rules out the level's expectations for the rest of the
  // run.
  touchedByHand = true;
  // Half a frame less absorbs rounding: 1 s at 60 frames a second takes 60 frames, not 61. With 0
  // seconds the loop still plays exactly one frame.
  const double until = game.now() + seconds - game.frameSeconds() / 2;
  do endFrame();
  while (game.now() < until);
  // Time spent by hand does not count towards a stall once the player takes over again.
  lastHeadway.time = game.now();
}

void Playthrough::waitUntil(const std::function<bool()>& condition, double atMost) {
  const double until = game.now() + atMost;
  while (!condition()) {
    if (game.now() >= until) throw Failure(format("the condition did not hold within %g s", atMost));
    wait(0);
  }
}

}  // namespace quillmere::playtest
