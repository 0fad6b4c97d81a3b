/*
 * Holds the tutorial's fixed text, three lines for each of the fifteen steps. TutorialLine looks
 * lines up with bounds checks, so an out-of-range step or line yields an empty string instead of
 * reading past the table.
 */
#include "game/tutorial/TutorialTexts.h"

namespace Saltmere {

namespace {

// Shared by steps 6, 7 and 8, which repeat it word for word.
constexpr const char* kWhirlpoolHint[TUTORIAL_LINES] = {
    "Can't shake him? Keep moving south-east until you run into",
    "the whirlpool in the corner. Whirlpools will teleport you to a",
    "random space on the map. They're a perfect emergency escape!"};

// Rows are indexed by step and columns by line; "" leaves a line blank. Steps 9 and 14 use only
// the middle line, and step 14's leading spaces indent it, because lines are drawn from a fixed x.
const char* const kTexts[TUTORIAL_STEPS][TUTORIAL_LINES] = {
    {"Set sail for adventure! The object of the game is to destroy all",
     "Pirate Ships on each level by shooting them with your cannons",
     "or luring them into reefs or collisions with each other."},
    {"You control the white ship with your mouse. It can move one",
     "square at a time, straight or diagonally. Move south now by",
     "clicking on the square below your ship."},
    {"Good! You can see that the pirate ships move after you do. If",
     "they collide with you, you'll lose one of your three lives!",
     "Click on your ship now to fire broadsides with your cannons."},
    {"Your cannons always fire to the left and right of your ship.",
     "You can't shoot the pirates to your north now, but you can take",
     "advantage of the fact that normal pirates aren't very smart..."},
    {"Pirates always take the most direct path towards you, even if it",
     "causes them to collide with an island, a shipwreck, or another",
     "pirate! Move to the east now to lure the pirate into the reefs."},
    {"The red pirates are smarter than the regular variety, however!",
     "They will avoid obstacles.  You have to destroy them with",
     "your cannons. Move your ship south-east now."},
    {kWhirlpoolHint[0], kWhirlpoolHint[1], kWhirlpoolHint[2]},
    {kWhirlpoolHint[0], kWhirlpoolHint[1], kWhirlpoolHint[2]},
    {kWhirlpoolHint[0], kWhirlpoolHint[1], kWhirlpoolHint[2]},
    {"", "Move south now to line the red pirate up for a broadside attack!", ""},
    {"Fire your cannons again by clicking on your ship. Remember",
     "that your cannons have a range of three squares, if they're not", "blocked by an island."},
    {"Good job! Now you know the basics of Saltmere, but expect",
     "to see some surprises as you play, like cannon-firing pirates and",
     "the dreaded Sea Serpents. Click NEXT for a few more tips."},
    {"You earn an extra ship for every 1000 points you score. You",
     "can choose from 3 different difficulty levels. Harder",
     "difficulty levels will earn you more points... if you survive!"},
    {"Remember, you can click OPTIONS at any time to change the",
     "game settings, such as sound and music levels. You can also",
     "choose to play the game in a window or in full-screen mode."},
    {"", "    That's it! You're ready to take on the pirate fleet now!", ""},
};

}  // namespace

const char* TutorialLine(int step, int line) {
  if (step < 0 || step >= TUTORIAL_STEPS || line < 0 || line >= TUTORIAL_LINES) return "";
  return kTexts[step][line];
}

}  // namespace Saltmere
