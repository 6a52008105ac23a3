// Plays all that lies around the play scenes: the shell, the stories, Next and the exit pop-up.
#pragma once

#include "tests/playtest/player.h"
#include "tests/playtest/simulated_game.h"

namespace quillmere {
class coin_panal;
class Exit_PopUp_Ad_View;
}  // namespace quillmere

namespace quillmere::playtest {

// The player for the running scene, which is its level's own if it has one. Raises a Failure if none fits.
Player playerFor(const SimulatedGame& game);

// Whether this run may use a story's Skip.
bool maySkip(const Options& options);
// Null in the shell.
const coin_panal* controlLayer(const Layer& layer);
// Null unless the pop-up is open.
const Exit_PopUp_Ad_View* openExitPopUp(const Layer& layer);

}  // namespace quillmere::playtest
