// The requests that bring the server's switches, the player's advert record and the time into the data manager.
#pragma once

#include <functional>

namespace wren {

// All three, each sent by the reply before it, and then the offline time is counted. The first failure ends the chain.
// It belongs to no view, so it runs on after the title screen has closed.
void requestStartChain();
// Sets the game's clock by the server's. A failure is logged and leaves the clock running as it was.
void requestServerTime(std::function<void()> onClockSet = {});

}  // namespace wren
