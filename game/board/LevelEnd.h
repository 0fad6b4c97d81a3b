#pragma once

namespace Saltmere {

class Board;

// The application's share of a won level, kept beside the board so it can be tested headless.

// Puts the board in its level-done state. False while a blocking effect still runs: the board
// then asks again once it ends (unless the player's ship is going down).
bool EnterLevelDone(Board& board);

// The level bonus: 10 points per ship sunk on the level, halved below level 10 on difficulty 1.
int LevelBonus(int sunkThisLevel, int level, int difficulty);

// Adds the bonus to the score; crossing a multiple of 1000 gives an extra life with the shorter
// banner and the "bonusship" sound. Returns the bonus paid.
int PayLevelBonus(Board& board, int difficulty);

}  // namespace Saltmere
