// The rules of the Treasure Island level: setting the island up, digging, finding and losing.
#include "game/bonus/TreasureIsland.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/GameIds.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

// Update scores this times the count of chests found so far, so the third chest scores 600.
constexpr int BONUS_PER_TREASURE = 200;

// True only when both column and row are in 0..SPOTS-1, that is 0..8.
bool InIsland(int column, int row) {
  return column >= 0 && column < TreasureIsland::SPOTS && row >= 0 && row < TreasureIsland::SPOTS;
}

}  // namespace

TreasureIsland::TreasureIsland(Board& board) : mBoard(board) {}

int TreasureIsland::GraveCount(int level) {
  // From level 670 on, level / 10 + 13 graves would fill every spot but the first dug, and the
  // chest would be drawn for ever. Below that the count is unchanged, and so is every rand() call.
  return std::min(level / 10 + 13, SPOT_COUNT - 2);
}

// Subtracts the island's offset (5, 18), divides by the cell size and takes one off, because spots
// are drawn from the second cell on. A position in the first cell band gives -1 and is rejected.
bool TreasureIsland::SpotAt(int x, int y, int& column, int& row) {
  column = (x - 5) / CELL_PIXELS - 1;
  row = (y - 18) / CELL_PIXELS - 1;
  return InIsland(column, row);
}

// Resets the board state, empties the grid and draws the graves and then the chest. Changing the
// order of these draws changes every layout. It clears the last dug spot and sets mTreasurePlaced,
// so Dig sets up only once per island.
void TreasureIsland::SetUp(int firstColumn, int firstRow) {
  Board& b = mBoard;
  b.mState = IDLE;
  b.mTreasureGrid.fill(EMPTY);
  // Column before row, redrawn while the spot is the first dug or already taken.
  auto place = [&](int value, int& column, int& row) {
    // The loop ends because GraveCount leaves at least one free spot besides the first dug one,
    // even once the graves are placed.
    do {
      column = Platform::rand() % SPOTS;
      row = Platform::rand() % SPOTS;
    } while ((column == firstColumn && row == firstRow) ||
             b.mTreasureGrid[Index(column, row)] != EMPTY);
    b.mTreasureGrid[Index(column, row)] = value;
  };
  int column, row;
  for (int i = GraveCount(b.mLevel); i > 0; --i) place(GRAVE, column, row);
  place(CHEST, b.mTreasureX, b.mTreasureY);
  // A negative last dug spot means nothing has been dug yet; TextLines then shows the opening
  // hint.
  b.mLastDugX = b.mLastDugY = -1;
  b.mTreasurePlaced = true;
}

// Counts undug and dug graves in the 3 x 3 block around the spot, skipping cells off the island.
// Dig calls it only on an empty spot, so the centre adds nothing and the result stays within 0..8.
int TreasureIsland::GravesAround(int column, int row) const {
  int graves = 0;
  for (int c = column - 1; c <= column + 1; ++c) {
    for (int r = row - 1; r <= row + 1; ++r) {
      if (!InIsland(c, r)) continue;
      int v = mBoard.mTreasureGrid[Index(c, r)];
      graves += v == GRAVE || v == DUG_GRAVE;
    }
  }
  return graves;
}

void TreasureIsland::Dig(int column, int row) {
  Board& b = mBoard;
  // Undug values are negative and every dug value is 0 or more (counts, 99, 100), so clicking a
  // dug spot again does nothing.
  if (!InIsland(column, row) || b.mTreasureGrid[Index(column, row)] >= 0) return;
  // The clicked spot is excluded from setup, so the first dig always lands on an empty spot and
  // shows a count.
  if (!b.mTreasurePlaced) SetUp(column, row);
  int& spot = b.mTreasureGrid[Index(column, row)];
  switch (spot) {
    case CHEST:
      b.mTreasureFoundStamp = b.mUpdateCount;
      spot = DUG_CHEST;
      b.mTreasureState = FOUND;
      b.mHost->PlayMusicCue(MUSIC_TREASURE_FOUND, false);
      break;
    case GRAVE:
      spot = DUG_GRAVE;
      b.AddEffect("GHOST", CELL_PIXELS * (column + 1) + 15, CELL_PIXELS * (row + 1) + 15, false);
      b.mTreasureState = LOST;
      b.mTreasureLostStamp = b.mUpdateCount;
      b.mHost->PlaySample(SOUND_BONUSLOSE);
      break;
    default:
      b.mHost->PlaySample(SOUND_BONUSDIG, Board::SoundPan(column));
      // The count both shows the graves around the spot and marks it dug, since it is not
      // negative. The graves sound plays only when the count is at least one.
      spot = GravesAround(column, row);
      if (spot > 0) b.mHost->PlaySample(SOUND_BONUSGRAVES, Board::SoundPan(column));
      // TextLines measures its hint from this spot.
      b.mLastDugX = column;
      b.mLastDugY = row;
      break;
  }
}

// While digging, a click digs the spot under it. After a find, clicks are ignored until
// CONTINUE_AFTER_FIND updates have passed. After a loss, or in any other state, a click ends the
// level.
void TreasureIsland::Click(int x, int y) {
  switch (mBoard.mTreasureState) {
    case DIGGING: {
      int column, row;
      if (SpotAt(x, y, column, row)) Dig(column, row);
      break;
    }
    case FOUND:
      if (mBoard.mUpdateCount - mBoard.mTreasureFoundStamp >= CONTINUE_AFTER_FIND) EndLevel();
      break;
    default:
      EndLevel();
      break;
  }
}

// Clears the bonus flag and the level's effects before the next level starts, then tells the host
// the bonus level is over.
void TreasureIsland::EndLevel() {
  mBoard.mBonusLevel = false;
  mBoard.mEffects.clear();
  mBoard.StartNextLevel();
  mBoard.mHost->BonusLevelLeft();
}

void TreasureIsland::Update() {
  Board& b = mBoard;
  if (b.mTreasureState == FOUND) {
    // Every tenth update adds a sparkle at a random point up to 32 pixels right of and below the
    // chest cell's corner.
    if (b.mUpdateCount % SPARKLE_EVERY == 0) {
      const int y = Platform::rand() % 32;  // the y offset is drawn first
      const int x = Platform::rand() % 32;
      b.AddEffect("SPARKLE", CELL_PIXELS * (b.mTreasureX + 1) + x,
                  CELL_PIXELS * (b.mTreasureY + 1) + y, false);
    }
    // The equality fires once, exactly 50 updates after the find. This is also when Click starts
    // accepting the click that continues.
    if (b.mUpdateCount - b.mTreasureFoundStamp == CONTINUE_AFTER_FIND) {
      ++b.mTreasuresFound;
      b.AddScore(BONUS_PER_TREASURE * b.mTreasuresFound, b.mTreasureX + 1, b.mTreasureY + 1);
      b.RecordEvent(RECORD_TREASURE_FOUND);
      b.mScoresDirty = true;
    }
  } else if (b.mTreasureState == LOST &&
             b.mUpdateCount - b.mTreasureLostStamp == LOST_MUSIC_AFTER) {
    b.mHost->PlayMusicCue(MUSIC_TREASURE_LOST, false);
  }
}

// Found and lost win over everything. With nothing dug, the opening hint shows. Otherwise the hint
// depends on the city-block distance from the last dug spot to the chest.
TreasureIsland::Lines TreasureIsland::TextLines(const Board& b) {
  if (b.mTreasureState == FOUND) return {"You Win!", "Click to Continue."};
  if (b.mTreasureState == LOST) return {"You Lose.", "Click to Continue."};
  if (b.mLastDugX < 0) return {"Try to find the", "hidden Treasure!"};
  const int dx = b.mTreasureX - b.mLastDugX, dy = b.mTreasureY - b.mLastDugY;
  const int distance = std::abs(dx) + std::abs(dy);
  // A distance of 10 or more reads far, and 2 or less reads very close. Only 3 to 9 reach the
  // compass.
  if (distance >= 10) return {"The Treasure", "is far away..."};
  if (distance <= 2) return {"You are very close", "to the Treasure!"};
  // Rows grow southward and columns eastward; equal offsets name the diagonal.
  static const char* const kCompass[3][3] = {
      {"to the Northwest", "to the West", "to the Southwest"},
      {"to the North", "", "to the South"},
      {"to the Northeast", "to the East", "to the Southeast"}};
  // For example, chest (6, 2) and last dig (2, 3) give dx 4 and dy -1. The larger x offset clears
  // sy, picking kCompass[2][1], "to the East". Offsets 3 and -3 keep both signs: "to the
  // Northeast".
  int sx = Sign(dx), sy = Sign(dy);
  if (std::abs(dx) > std::abs(dy)) sy = 0;
  if (std::abs(dy) > std::abs(dx)) sx = 0;
  return {"The Treasure is", kCompass[sx + 1][sy + 1]};
}

}  // namespace Saltmere
