#include "tests/playtest/toddler.h"

#include <algorithm>
#include <utility>

#include "engine/nodes/sprite.h"
#include "shell/coin_panal.h"
#include "shell/exit_pop_up.h"
#include "shell/main_menu.h"
#include "tests/playtest/hand.h"
#include "tests/playtest/shell_player.h"
#include "toolkit/story_scene.h"

namespace quillmere::playtest {
namespace {

constexpr std::size_t kPlacesRemembered = 12;
constexpr float kSamePlace = 25;
constexpr float kDragSpeed = 1800;
// Longer than the longest wait between two steps.
constexpr double kLongestPounce = 15;

// Hidden sprites count too: a scene that forgets to ask whether one shows is what the toddler is after.
void collectThings(const Node& node, const Transform& toScreen, const Rect& reach,
                   std::vector<Vec2>& places) {
  if (dynamic_cast<const Sprite*>(&node)) {
    const Vec2 middle = toScreen.apply(node.contentBox().centre());
    if (reach.contains(middle)) places.push_back(middle);
  }
  for (const auto& child : node.children())
    collectThings(*child, toScreen * child->toParent(), reach, places);
}

bool covers(const Node* node, Vec2 point) {
  return node && node->toScreen().apply(node->contentBox()).contains(point);
}

}  // namespace

// Quick enough to get a press and its release into a gap of a fifth of a second.
const Toddler::Antic Toddler::kDrums[] = {
    {.aim = Aim::OnePlace, .hold = {0, 0.04}, .gap = {0, 0.08}},
    {.aim = Aim::RecentPlaces, .hold = {0, 0.02}, .gap = {0, 0.02}},
    {.aim = Aim::RecentPlaces, .hold = {0, 0.04}, .gap = {0, 0.04}},
    {.aim = Aim::OnePlace, .hold = {0.05, 0.5}, .gap = {0, 0.05}, .drags = true},
};

const Toddler::Antic Toddler::kMischief[] = {
    {.aim = Aim::MovingThing, .hold = {0, 0.1}, .gap = {0, 0.1}},
    {.aim = Aim::MovingThing, .hold = {0.1, 0.8}, .gap = {0, 0.3}, .drags = true},
    {.aim = Aim::RecentPlaces, .hold = {0.1, 0.8}, .gap = {0, 0.4}, .drags = true},
    {.aim = Aim::AnyThing, .hold = {0, 0.1}, .gap = {0, 0.15}},
    {.aim = Aim::AnyThing, .hold = {0.2, 3}, .gap = {0, 0.2}, .drags = true},
    {.aim = Aim::Anywhere, .hold = {0, 0.2}, .gap = {0, 0.2}},
};

void Toddler::act(const Move& playersMove, std::optional<Vec2> playersPress, double secondsWithoutHeadway) {
  if (game.inBackground()) {
    if (game.now() >= backAt) game.setInBackground(false);
    return;
  }
  watch(playersMove, playersPress);
  considerPouncing(playersMove, playersPress.has_value(), secondsWithoutHeadway == 0);
  storm(secondsWithoutHeadway);
  for (Finger& finger : fingers) poke(finger);
  if (storming || pouncing) disturb();
}

void Toddler::watch(const Move& playersMove, std::optional<Vec2> playersPress) {
  if (playersMove.kind == Move::Kind::Carry || playersMove.kind == Move::Kind::Rub) {
    carriedTo = game.layer().toScreen().apply(playersMove.area.centre());
  }
  if (playersPress) remember(*playersPress);
  // A press of its own that the game answered with a sound is worth another try, too.
  const std::optional<Vec2> own = std::exchange(ownPress, std::nullopt);
  if (own && !pouncing && game.events().back().matches("sound")) remember(*own);
}

void Toddler::remember(Vec2 press) {
  const coin_panal* controls = controlLayer(game.layer());
  if (openExitPopUp(game.layer()) || (controls && covers(controls->exitButton, press))) return;
  std::erase_if(pressed, [press](Vec2 place) { return (place - press).length() < kSamePlace; });
  pressed.push_front(press);
  if (pressed.size() > kPlacesRemembered) pressed.pop_back();
}

// The signs of a completed step: the player starts to wait, or has tapped, or there is a new sound.
void Toddler::considerPouncing(const Move& playersMove, bool playerPressed, bool headway) {
  const double now = game.now();
  const bool playerWaits =
      playersMove.kind == Move::Kind::Wait || playersMove.kind == Move::Kind::LetGo || isRefused(playersMove);
  // A wait that the toddler has caused itself is no completed step, and pouncing on it would never end.
  const bool startsToWait = playerWaits && !playerWaited && (storming || now - lastTouch > 0.4);
  const bool tapped = playerPressed && playersMove.kind == Move::Kind::Tap && !openExitPopUp(game.layer());
  playerWaited = playerWaits;

  if (dice.chance(startsToWait ? 0.85 : tapped ? 0.6 : headway && !pouncing ? 0.4 : 0)) {
    pouncing = true;
    pounceLastsUntil = now + roll({0.1, 0.8});
    startAntic(fingers[0], true, kLongestPounce);
    if (dice.chance(0.6)) startAntic(fingers[1], dice.chance(0.7), kLongestPounce);
  } else if (pouncing && now >= pounceLastsUntil && (!playerWaits || now >= fingers[0].anticEnds)) {
    pouncing = false;
    for (Finger& finger : fingers) finger.anticEnds = std::min(finger.anticEnds, now + roll({-0.3, 0.5}));
  }
}

void Toddler::storm(double secondsWithoutHeadway) {
  const double now = game.now();
  if (now >= moodEnds) {
    storming = !storming;
    moodEnds = now + (storming ? roll({1, 6}) : roll({1.5, 6}) + secondsWithoutHeadway / 4);
  }
  if (!storming) return;
  if (now >= fingers[0].anticEnds) startAntic(fingers[0], dice.chance(0.35), roll({0.3, 2}));
  if (now >= fingers[1].anticEnds && happens(0.4)) startAntic(fingers[1], dice.chance(0.35), roll({0.3, 2}));
}

void Toddler::startAntic(Finger& finger, bool drum, double seconds) {
  finger.antic = drum ? &kDrums[dice.below(std::size(kDrums))] : &kMischief[dice.below(std::size(kMischief))];
  finger.anticEnds = game.now() + seconds;
  finger.nextChange = game.now();
  finger.place = recentPlace();
}

void Toddler::poke(Finger& finger) {
  const std::optional<Vec2> at = game.fingerAt(finger.id);
  const bool due = game.now() >= finger.nextChange;
  if (!at) {
    if (due && game.now() < finger.anticEnds) press(finger);
    return;
  }

  lastTouch = game.now();
  if (due) {
    game.lift(finger.id, dice.chance(0.1) ? TouchPhase::Cancel : TouchPhase::Up);
    finger.letGoAt = finger.antic->drags ? at : std::nullopt;
    finger.nextChange = game.now() + roll(finger.antic->gap);
  } else if (finger.antic->drags) {
    if ((finger.dragGoal - *at).length() < 2)
      finger.dragGoal = game.withinReach(*at + dice.within({-90, -90, 180, 180}));
    const auto stride = static_cast<float>(kDragSpeed * game.frameSeconds());
    game.touch(TouchPhase::Move, finger.id, towards(*at, finger.dragGoal, stride));
  }
}

void Toddler::press(Finger& finger) {
  const Vec2 point = game.withinReach(aim(finger));
  finger.letGoAt.reset();
  if (wouldLeave(point)) return;
  game.touch(TouchPhase::Down, finger.id, point);
  ownPress = point;
  finger.nextChange = game.now() + roll(finger.antic->hold);
  finger.dragGoal = game.withinReach(dice.chance(0.5) ? carriedTo : someThing(false));
  // Now and then the press and its release fall into one frame.
  if (!finger.antic->drags && dice.chance(0.1)) game.lift(finger.id);
}

Vec2 Toddler::aim(const Finger& finger) {
  // Snatches at what it has just dropped, before that has flown home.
  if (finger.letGoAt && dice.chance(0.35)) return *finger.letGoAt;
  switch (finger.antic->aim) {
    case Aim::OnePlace: return finger.place;
    case Aim::RecentPlaces: return recentPlace();
    case Aim::MovingThing: return someThing(true);
    case Aim::AnyThing: return someThing(false);
    case Aim::Anywhere: break;
  }
  return dice.within(game.reach());
}

// Mostly one of the last three.
Vec2 Toddler::recentPlace() {
  if (pressed.empty()) return someThing(false);
  if (dice.chance(0.1)) return carriedTo;
  std::size_t age = 0;
  while (age + 1 < pressed.size() && dice.chance(0.55)) ++age;
  return pressed[age];
}

Vec2 Toddler::someThing(bool moving) {
  std::vector<Vec2> things, moved;
  collectThings(game.layer(), game.layer().toScreen(), game.reach(), things);
  if (moving) {
    std::ranges::copy_if(things, std::back_inserter(moved), [this](Vec2 place) {
      return std::ranges::none_of(thingsBefore, [place](Vec2 old) { return (old - place).length() < 1; });
    });
    thingsBefore = things;
  }
  const std::vector<Vec2>& choices = moved.empty() ? things : moved;
  return choices.empty() ? dice.within(game.reach()) : choices[dice.below(choices.size())];
}

bool Toddler::wouldLeave(Vec2 point) const {
  if (const Exit_PopUp_Ad_View* popUp = openExitPopUp(game.layer())) return covers(popUp->yesButton, point);
  const auto* story = dynamic_cast<const StoryScene*>(&game.layer());
  return story && covers(story->skipButton, point) && !maySkip(game.options);
}

// The back key comes after this frame's touches, none of which may land on a pop-up that it could not see.
void Toddler::disturb() {
  if (storming && happens(0.5))
    game.lift(kPlayersFinger, dice.chance(0.3) ? TouchPhase::Cancel : TouchPhase::Up);
  if (happens(0.25)) game.stall(roll({0.05, 0.6}));
  if (happens(0.01)) game.reward(RewardEvent::Loaded);
  // On the main menu it would quit the game.
  if (happens(0.04) && !dynamic_cast<const MainScreen*>(&game.layer())) game.releaseKey(kBackKey);
  if (happens(0.04)) {
    game.setInBackground(true);
    backAt = game.now() + roll({0, 1.5});
  }
}

}  // namespace quillmere::playtest
