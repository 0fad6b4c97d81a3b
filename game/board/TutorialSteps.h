#pragma once
#include "game/board/BoardTypes.h"

// What each of the tutorial's steps waits for: the board judges clicks by it and the tutorial's
// overlay shows it.
namespace Saltmere {

// Steps 0, 3, 11, 12 and 13 wait for a click on NEXT.
bool TutorialWaitsForNext(int step);

// The one action a step waits for, as the offset of its cell from the ship: a move to that
// neighbour, or (0, 0) a shot. False for the steps that wait for NEXT and for the last.
bool TutorialExpectedAction(int step, Step& offset);

}  // namespace Saltmere
