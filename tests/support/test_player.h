// Players for tests, built from whichever tables are loaded. Put one in play with `player() = makeRichPlayer()`.
#pragma once

#include "player/data_manager.h"
#include "support/test_engine.h"

namespace wren {

// Starts the data manager without a save, and takes the error line that says so.
PlyPlayer& startNewPlayer(TestEngine& game);

// A new player who owns every hero. Its kill records are complete, so that nothing raises a toast as it fights.
PlyPlayer makeFullArmy();
// Owns every hero and companion, has something in every list and plenty of every item, and can still grow.
PlyPlayer makeRichPlayer();
// The same with everything at its cap, on the last level of the last map, with 10^83 coins.
PlyPlayer makeMaxedPlayer();

}  // namespace wren
