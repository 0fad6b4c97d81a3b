#pragma once
#include <cstdint>
#include <string>

namespace Saltmere {

// One session of monkey input as an input journal: from the loading screen on, `updates` updates
// of clicks (weighted toward the board and the places of the game's buttons and dialog buttons),
// pointer moves and drags, keys, typed names and wheel turns, then the window closed. The same
// seed gives the same text.
std::string MonkeyJournal(uint32_t seed, int updates);

}  // namespace Saltmere
