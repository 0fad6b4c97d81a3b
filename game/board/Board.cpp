/*
 * Holds the board's construction, its cell and line-of-fire queries, and the list operations on
 * enemy ships. The constructor writes the recording's header before ResetGame, and
 * RecordedDifficulty reads that header back. Enemies are found by their next cell, and MakeEnemy
 * sets the next cell to the current one, so a new ship occupies its own cell. Pointers into
 * mEnemies move when the vector grows or an enemy is erased; each enemy also carries an increasing
 * id that FindEnemyById looks up.
 */
#include "game/board/Board.h"

#include <utility>

#include "platform/Rand.h"

namespace Saltmere {

Board::Board(BoardHost* host, bool load) : mHost(host) {
  // This draw comes before anything ResetGame does, and the order of rand() calls is behaviour.
  mPlayerTimer = Platform::rand() % 8;
  mRecording.WriteByte(RECORDING_VERSION);
  // Two bits of difficulty after the version byte, at bits 8 and 9, where RecordedDifficulty reads
  // them.
  mRecording.WriteBits(static_cast<uint32_t>(mHost->Difficulty()), 2);
  mRecording.WriteLong(mHost->CalendarTime());
  ResetGame(load);
}

int Board::RecordedDifficulty() const {
  // A recording shorter than the version byte plus two bits has no difficulty in it.
  if (mRecording.BitCount() < 10) return 0;
  // Bit 8 is the low bit here: 1 in both bits gives 3.
  return static_cast<int>(mRecording.BitAt(8)) | static_cast<int>(mRecording.BitAt(9)) << 1;
}

void Board::DetachedFromManager(Zestral::WidgetManager* manager) {
  if (mTutorialOverlay) mTutorialOverlay->RemoveStartButton();
  Widget::DetachedFromManager(manager);
}

bool Board::Open(int x, int y) const {
  // OnBoard is tested first, so CellIndex is only taken for cells on the board.
  return OnBoard(x, y) && mTerrain[CellIndex(x, y)] == 0 && mWreck[CellIndex(x, y)] == 0;
}

bool Board::CanSailTo(int x, int y) const { return Open(x, y) && EnemyAt(x, y) == nullptr; }

const EnemyShip* Board::EnemyAt(int x, int y, const EnemyShip* exclude) const {
  for (const EnemyShip& e : mEnemies)
    if (&e != exclude && e.nextX == x && e.nextY == y) return &e;
  return nullptr;
}

EnemyShip* Board::EnemyAt(int x, int y, const EnemyShip* exclude) {
  return const_cast<EnemyShip*>(std::as_const(*this).EnemyAt(x, y, exclude));
}

bool Board::InLineOfFire(int shipX, int shipY, int heading, int x, int y, int range) const {
  if (range < 1) return false;
  Step sides[2];
  SideDirections(heading, sides[0], sides[1]);
  // A heading with no side directions has no line of fire.
  if (sides[0] == Step{}) return false;
  int reached[2] = {0, 0};
  // Both sides advance one cell per k; a side stops for good at its first cell off the board or on
  // terrain, since reached[s] then lags behind k - 1. Ships do not block. Example: range 3 and
  // terrain two cells out: reached stays 1, so the cell three out is never a hit.
  for (int k = 1; k <= range; ++k) {
    for (int s = 0; s < 2; ++s) {
      int cx = shipX + k * sides[s].dx, cy = shipY + k * sides[s].dy;
      if (reached[s] == k - 1 && OnBoard(cx, cy) && mTerrain[CellIndex(cx, cy)] == 0) {
        reached[s] = k;
        if (cx == x && cy == y) return true;
      }
    }
  }
  return false;
}

int Board::BroadsideReach(int shipX, int shipY, int heading, int x, int y) const {
  Step sides[2];
  SideDirections(heading, sides[0], sides[1]);
  Step d{x - shipX, y - shipY};
  // Only a cell directly beside the ship, on one of its two sides, has a reach; the ship's own
  // cell or any other cell gives 0.
  if (d == Step{} || (d != sides[0] && d != sides[1])) return 0;
  int reach = 0;
  for (int k = 1; k <= 3; ++k) {
    int cx = shipX + k * d.dx, cy = shipY + k * d.dy;
    int px = cx - d.dx, py = cy - d.dy;  // the cell before; for k = 1 the ship's own
    if (!OnBoard(cx, cy) || mTerrain[CellIndex(cx, cy)] != 0) break;
    // An enemy on the previous cell stops the shot beyond it, but its own cell counts: an enemy
    // right beside the ship gives reach 1.
    if (k > 1 && EnemyAt(px, py)) break;
    reach = k;
  }
  return reach;
}

// Centred on the pixel column of cell 6 and spread over 24 cells' width, so the board's 11 columns
// pan only part of the way to either side.
int Board::SoundPan(int x) {
  const double cell = CELL_PIXELS;
  // CELL_PIXELS cancels out: x = 6 gives 0, x = 0 gives 200, x = 10 gives -133 (truncated toward
  // zero).
  return static_cast<int>((6 * cell - cell * x) / (24 * cell) * 800.0);
}

bool Board::PlayerMayAct() const {
  return (mState == IDLE || mState == RESPAWN_BLINK) && !mLifeLost;
}

bool Board::BlockingEffectRunning() const {
  for (const Effect& e : mEffects)
    if (e.anim && BlocksPlay(*e.anim)) return true;
  return false;
}

void Board::PlayAt(SoundId sound, int x) { mHost->PlaySample(sound, SoundPan(x)); }

void Board::ClearHoverTimers() { mHoverTimers.fill(0); }

EnemyShip Board::MakeEnemy(ShipKind kind, int x, int y, int heading) {
  EnemyShip e;
  e.kind = kind;
  // Next cell equals the current one, so a new ship stands still and EnemyAt finds it on its own
  // cell.
  e.x = e.nextX = x;
  e.y = e.nextY = y;
  e.heading = e.targetHeading = heading;
  // Ids start at 1 and only increase, so none is reused on this board.
  e.id = mNextEnemyId++;
  return e;
}

EnemyShip& Board::AddEnemy(ShipKind kind, int x, int y, int heading) {
  EnemyShip e = MakeEnemy(kind, x, y, heading);
  e.bobPhase = Platform::rand() % 8;
  mEnemies.push_back(e);
  // The reference can be invalidated by the next push_back into mEnemies.
  return mEnemies.back();
}

// Levels, undo and the saved game draw the bob phase from the second of two rand() calls. The
// first is spent for nothing, but the order of calls is behaviour, so it stays.
void Board::AddEnemyTwoDraws(ShipKind kind, int x, int y, int heading) {
  EnemyShip e = MakeEnemy(kind, x, y, heading);
  Platform::rand();
  e.bobPhase = Platform::rand() % 8;
  mEnemies.push_back(e);
}

EnemyShip* Board::FindEnemyById(int id) {
  for (EnemyShip& e : mEnemies)
    if (e.id == id) return &e;
  return nullptr;
}

void Board::RemoveEnemy(const EnemyShip* enemy) {
  for (auto it = mEnemies.begin(); it != mEnemies.end(); ++it) {
    // Matched by address; erasing shifts the later enemies, so pointers to them move, and an
    // address not in the list changes nothing.
    if (&*it == enemy) {
      mEnemies.erase(it);
      return;
    }
  }
}

}  // namespace Saltmere
