// Each enemy's choice of the cell it sails to, by kind.
#include <deque>

#include "game/board/Board.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {
constexpr int OPEN_UNREACHED = 99;
constexpr int BLOCKED = 100;
constexpr int SCAN_START = 101;
}  // namespace

void Board::PlanEnemyMoves() {
  bool onlyMonsters = true;
  for (EnemyShip& e : mEnemies) {
    e.nextX = e.x;
    e.nextY = e.y;
    if (e.kind != SEA_MONSTER) onlyMonsters = false;
  }
  if (onlyMonsters) {
    mLevelDone = true;
    return;
  }
  for (EnemyShip& e : mEnemies) {
    Step step = PlanStep(e);
    e.targetHeading = HeadingOfStep(step.dx, step.dy);
    e.nextX = e.x + step.dx;
    e.nextY = e.y + step.dy;
  }
  mState = ENEMIES_TURNING;
  mScoresDirty = true;
}

void Board::BuildDistanceMap(MapMode mode, const EnemyShip* self) {
  for (int x = 0; x < BOARD_CELLS; ++x) {
    for (int y = 0; y < BOARD_CELLS; ++y) {
      int i = CellIndex(x, y);
      bool blocked = mTerrain[i] != 0 || mWreck[i] != 0 ||
                     (mode == SHIPS_BLOCK && EnemyAt(x, y, self) != nullptr);
      mDistance[i] = blocked ? BLOCKED : OPEN_UNREACHED;
    }
  }
  for (int x : {0, BOARD_CELLS - 1})
    for (int y : {0, BOARD_CELLS - 1}) mDistance[CellIndex(x, y)] = BLOCKED;
  if (!OnBoard(mPlayerX, mPlayerY)) return;
  mDistance[CellIndex(mPlayerX, mPlayerY)] = 0;
  // Breadth first gives the same shortest king-move distances as any relaxation order.
  std::deque<int> queue{CellIndex(mPlayerX, mPlayerY)};
  while (!queue.empty()) {
    int from = queue.front();
    queue.pop_front();
    int fx = from / BOARD_CELLS, fy = from % BOARD_CELLS, d = mDistance[from] + 1;
    for (int i = -1; i <= 1; ++i) {
      for (int j = -1; j <= 1; ++j) {
        int nx = fx + i, ny = fy + j;
        if (!OnBoard(nx, ny)) continue;
        int& v = mDistance[CellIndex(nx, ny)];
        if (v > d && v != BLOCKED) {
          v = d;
          queue.push_back(CellIndex(nx, ny));
        }
      }
    }
  }
}

// Walks the neighbours of (x, y) that `accept` takes, column by column, and moves `choice` to
// one with a distance below mScanBest, lowering mScanBest to it. With `randomTies` an equal
// distance takes the choice on an even rand(), one call per tie.
template <class Accept>
void Board::ScanNeighbours(int x, int y, bool includeSelf, bool randomTies, Accept accept,
                           Step& choice) {
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      int nx = x + i, ny = y + j;
      if ((i == 0 && j == 0 && !includeSelf) || !OnBoard(nx, ny) || !accept(nx, ny)) continue;
      int v = mDistance[CellIndex(nx, ny)];
      if (v < mScanBest) {
        mScanBest = v;
        choice = {i, j};
      } else if (randomTies && v == mScanBest && (Platform::rand() & 1) == 0) {
        choice = {i, j};
      }
    }
  }
}

// Lowest distance among the neighbours; each tie is settled by one rand(). Leaves the best
// value in mScanBest.
Step Board::NeighbourScan(int x, int y, bool includeSelf) {
  Step choice;
  mScanBest = SCAN_START;
  ScanNeighbours(x, y, includeSelf, true, [](int, int) { return true; }, choice);
  return choice;
}

// Without a path, head straight for the player on each axis where not aligned.
Step Board::DirectFallback(const EnemyShip& enemy, Step scan) const {
  if (mScanBest < OPEN_UNREACHED) return scan;
  if (enemy.x != mPlayerX) scan.dx = enemy.x > mPlayerX ? -1 : 1;
  if (enemy.y != mPlayerY) scan.dy = enemy.y > mPlayerY ? -1 : 1;
  return scan;
}

Step Board::TutorialCrimsonStep() const {
  switch (mTutorialStep) {
    case 2:
      return {0, 1};
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
      return {1, 1};
    case 9:
      return {-1, 1};
    case 10:
      return {-1, 0};
    default:
      return {};
  }
}

Step Board::GhostStep(const EnemyShip& e) {
  BuildDistanceMap(SHIPS_BLOCK, &e);
  Step choice;
  mScanBest = SCAN_START;
  auto safe = [this](int x, int y) {
    return !InLineOfFire(mPlayerX, mPlayerY, mPlayerHeading, x, y, 3);
  };
  ScanNeighbours(e.x, e.y, false, true, safe, choice);
  // A cell in the line of fire wins only when it is strictly closer than every safe one.
  ScanNeighbours(e.x, e.y, false, false, [](int, int) { return true; }, choice);
  return DirectFallback(e, choice);
}

Step Board::MonsterStep(const EnemyShip& e) {
  if (Platform::rand() % 2 == 1) {
    auto free = [this](int x, int y) { return Open(x, y) && !IsCorner(x, y); };
    bool any = false;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) any = any || free(e.x + i, e.y + j);
    if (!any) return {};
    Step s;
    do {
      s.dx = Platform::rand() % 3 - 1;
      s.dy = Platform::rand() % 3 - 1;
    } while (!free(e.x + s.dx, e.y + s.dy));
    return s;
  }
  BuildDistanceMap(SHIPS_PASS, &e);
  return NeighbourScan(e.x, e.y, true);
}

Step Board::PlanStep(EnemyShip& e) {
  switch (e.kind) {
    case PIRATE:
      return {Sign(mPlayerX - e.x), Sign(mPlayerY - e.y)};
    case CRIMSON_PIRATE:
      if (mHost->TutorialMode()) return TutorialCrimsonStep();
      [[fallthrough]];
    case BUCCANEER:
      BuildDistanceMap(SHIPS_BLOCK, &e);
      return DirectFallback(e, NeighbourScan(e.x, e.y, false));
    case FLYING_DUTCHMAN:
      return GhostStep(e);
    case SEA_MONSTER:
      return MonsterStep(e);
    default:
      return {};
  }
}

}  // namespace Saltmere
