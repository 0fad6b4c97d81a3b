#pragma once

namespace Saltmere {

constexpr int TUTORIAL_STEPS = 15;  // steps 0..14
constexpr int TUTORIAL_LAST_STEP = TUTORIAL_STEPS - 1;
constexpr int TUTORIAL_LINES = 3;

// Line 0..2 of a tutorial step's text; "" outside the table.
const char* TutorialLine(int step, int line);

}  // namespace Saltmere
