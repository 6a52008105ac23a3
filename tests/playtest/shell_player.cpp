/*
 * Decides the next Move for whatever scene is running. playerFor picks one play function to suit
 * the running layer and wraps it in a closure that can be asked again and again. At each call the
 * closure first answers an open exit pop-up, then a visible Next button, and only otherwise asks
 * the chosen function. Arrival holds the moment from which the waits before a tap or a skip are
 * measured.
 */
#include "tests/playtest/shell_player.h"

#include <algorithm>

#include "app/globals.h"
#include "shell/coin_panal.h"
#include "shell/exit_pop_up.h"
#include "shell/intro_film.h"
#include "shell/level_map.h"
#include "shell/loader.h"
#include "shell/main_menu.h"
#include "shell/splash.h"
#include "toolkit/story_scene.h"

namespace quillmere::playtest {
namespace {

// Seconds spent looking at a new screen or at a finished level, which also gets them into the shots.
constexpr double kLookTime = 2.5;

struct Arrival {
  double time = now();

  bool longerAgoThan(double seconds) const { return now() - time >= seconds; }
};

template <class Class>
const Class* frontmostChild(const Node& parent) {
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    if (const auto* found = dynamic_cast<const Class*>(child->get())) return found;
  }
  return nullptr;
}

// A rough run skips at any moment of a story, its last one included.
bool timeToSkip(const Arrival& arrival) {
  const Options& options = SimulatedGame::current().options;
  // The choice is in tenths of a second: 45 lets the story run for 4.5 s before Skip is tapped.
  return options.skipStory ||
         (maySkip(options) && arrival.longerAgoThan(choice("skip after", 0, 300) / 10.0));
}

Move playSplash(const lodingscreen&) { return letGo(); }
Move playLoader(const LoadingScreen_Complete&) { return letGo(); }

Move playMenu(const MainScreen& menu, Arrival& arrival) {
  return arrival.longerAgoThan(kLookTime) ? tap(menu.playButton) : letGo();
}

Move playFilm(const Teaser_View& film, Arrival& arrival) {
  return timeToSkip(arrival) ? tap(film.skipButton) : letGo();
}

Move playMap(const Level_Screen& map, Arrival& arrival) {
  // Levels count from 1 and buttons from 0, so level 6 taps levelButtons[5]. A level below 1 is
  // raised to 1, which keeps the index from going negative.
  const int level = std::max(1, SimulatedGame::current().options.level);
  return arrival.longerAgoThan(kLookTime) ? tap(map.levelButtons[level - 1]) : letGo();
}

Move playStory(const StoryScene& story, Arrival& arrival) {
  if (canSee(story.skipButton) && timeToSkip(arrival)) return tap(story.skipButton);
  return canSee(story.nextArrow) ? tap(story.nextArrow) : letGo();
}

Player scenePlayer(const Layer& layer) {
  std::vector<PlayerMaker> makers;
  // A level's own makers go first because the first one that returns a player wins.
  if (const Level* level = Level::find(LEVEL_NO)) makers = level->players;
  makers.insert(makers.end(), {player(playSplash), player(playMenu), player(playFilm), player(playMap),
                               player(playLoader), player(playStory)});
  for (const PlayerMaker& make : makers) {
    if (Player found = make(layer)) return found;
  }
  throw Failure("no player knows this scene");
}

}  // namespace

Player playerFor(const SimulatedGame& game) {
  const Layer& layer = game.layer();
  // The layer is held by reference and the controls by pointer, so this player must not be used
  // once its scene is gone.
  return [&layer, play = scenePlayer(layer), controls = controlLayer(layer),
          nextCame = std::optional<Arrival>()]() mutable {
    if (const Exit_PopUp_Ad_View* popUp = openExitPopUp(layer)) return tap(popUp->noButton);
    if (!controls || !canSee(controls->nextButton)) return play();
    // The wait starts at the first call that sees Next, not when the scene began.
    if (!nextCame) nextCame.emplace();
    return nextCame->longerAgoThan(kLookTime) ? tap(controls->nextButton) : letGo();
  };
}

bool maySkip(const Options& options) {
  return options.skipStory || (options.rough && choice("skip", 0, 2) == 0);
}

const coin_panal* controlLayer(const Layer& layer) { return frontmostChild<coin_panal>(layer); }

const Exit_PopUp_Ad_View* openExitPopUp(const Layer& layer) {
  // The pop-up is a child of the controls, not of the layer, and counts only while open_check is
  // set.
  const coin_panal* controls = open_check ? controlLayer(layer) : nullptr;
  return controls ? frontmostChild<Exit_PopUp_Ad_View>(*controls) : nullptr;
}

}  // namespace quillmere::playtest
