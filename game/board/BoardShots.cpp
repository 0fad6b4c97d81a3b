// Broadsides and the flight of cannonballs.
#include "game/board/Board.h"

namespace Saltmere {

namespace {

// Points and recorded event for one sunk kind, returned together by ShotScore.
struct KindScore {
  int points;
  RecordedEvent event;
};

// Points and recording event of an enemy sunk by the player's shot.
KindScore ShotScore(ShipKind kind) {
  switch (kind) {
    case CRIMSON_PIRATE:
      return {40, RECORD_SHOT_CRIMSON};
    case BUCCANEER:
      return {50, RECORD_SHOT_BUCCANEER};
    case FLYING_DUTCHMAN:
      return {60, RECORD_SHOT_GHOST};
    default:
      // Plain pirates, and any kind not listed above, are worth 30.
      return {30, RECORD_SHOT_PIRATE};
  }
}

}  // namespace

// Measures up to three open cells on each broadside side. It queues one ball per side that has at
// least one, with cellsLeft equal to that count, and returns how many balls it queued. Example:
// from (5, 5), side (1, 0), with terrain at (8, 5): cells 6 and 7 are open, so range is 2 and the
// ball starts on (6, 5) with height -7.
int Board::Fire(int shipX, int shipY, int heading, Gunner owner, GunSmoke& smoke) {
  Step sides[2];
  SideDirections(heading, sides[0], sides[1]);
  int fired = 0;
  for (const Step& side : sides) {
    // Odd headings give two zero steps, so they fire nothing.
    if (side == Step{}) continue;
    int range = 0;
    while (range < 3) {
      int cx = shipX + (range + 1) * side.dx, cy = shipY + (range + 1) * side.dy;
      if (!OnBoard(cx, cy) || mTerrain[CellIndex(cx, cy)] != 0) break;
      ++range;
    }
    // A blocked adjacent cell gives no ball and no smoke on that side.
    if (range == 0) continue;
    Cannonball ball;
    ball.owner = owner;
    ball.x = shipX + side.dx;
    ball.y = shipY + side.dy;
    ball.dx = side.dx;
    ball.dy = side.dy;
    ball.cellsLeft = range;
    // Balls that fly past one cell start low and climb in CannonballStep.
    ball.height = range > 1 ? -7 : 0;
    mCannonballs.push_back(ball);
    smoke.At(side.dx, side.dy) = 14;
    ++fired;
  }
  return fired;
}

void Board::FireBroadsides() {
  Fire(mPlayerX, mPlayerY, mPlayerHeading, GUNNER_PLAYER, mPlayerSmoke);
  // The boom plays whenever the list holds any ball after firing.
  if (!mCannonballs.empty()) PlayAt(SOUND_BOOM, mPlayerX);
  // PLAYER_SHOTS makes CannonballStep move only the player's balls.
  mState = PLAYER_SHOTS;
  mScoresDirty = true;
}

void Board::Explode(int x, int y, SoundId sound) {
  AddEffect("EXPLODE", CELL_PIXELS * x + 20, CELL_PIXELS * y + 20, false);
  PlayAt(sound, x);
}

// A ball over a new cell: sinks the ship there, or (a buccaneer's ball) hits the player.
void Board::CannonballHit(Cannonball& ball) {
  // Called only while progress is 0, that is, as the ball arrives on a cell, its first one
  // included.
  if (EnemyShip* enemy = EnemyAt(ball.x, ball.y)) {
    if (enemy->kind == SEA_MONSTER) {
      PlayAt(SOUND_MONSTER, ball.x);
      // The monster survives, and `silent` stops the splash when the ball ends.
      ball.silent = true;
    } else {
      ShipKind kind = enemy->kind;
      // The wreck mark blocks this cell in BuildDistanceMap and stops any splash here.
      mWreck[CellIndex(ball.x, ball.y)] = 1;
      Explode(ball.x, ball.y, SOUND_EXPLODE2);
      RemoveEnemy(enemy);
      if (ball.owner == GUNNER_PLAYER) {
        ++mSunkLevel;
        ++mSunkGame;
        KindScore s = ShotScore(kind);
        AddScore(s.points, ball.x, ball.y);
        RecordEvent(s.event);
      }
    }
    // With cellsLeft 0 the ball runs 20 pixels more, steps once and is erased.
    ball.cellsLeft = 0;
  } else if (ball.owner == GUNNER_BUCCANEER && ball.x == mPlayerX && ball.y == mPlayerY) {
    mWreck[CellIndex(ball.x, ball.y)] = 1;
    Explode(ball.x, ball.y, SOUND_EXPLODE2);
    LoseLife();
    ball.cellsLeft = 0;
    // `vanish` makes CannonballStep erase the ball at once, with no splash.
    ball.vanish = true;
  }
}

void Board::CannonballStep() {
  Gunner owner;
  if (mState == PLAYER_SHOTS) {
    owner = GUNNER_PLAYER;
  } else if (mState == ENEMY_SHOTS) {
    owner = GUNNER_BUCCANEER;
  } else {
    return;
  }
  // The index moves only past kept balls, because an erase shifts the rest down.
  for (size_t i = 0; i < mCannonballs.size();) {
    Cannonball& ball = mCannonballs[i];
    if (ball.owner != owner) {
      ++i;
      continue;
    }
    // Height rises by one per step, up to 5, while more than one cell is left, and falls on the
    // last cell.
    if (ball.cellsLeft > 1 && ball.height < 5) ++ball.height;
    if (ball.cellsLeft == 1) --ball.height;
    if (ball.progress == 0) CannonballHit(ball);
    if (ball.vanish) {
      mCannonballs.erase(mCannonballs.begin() + static_cast<long>(i));
      continue;
    }
    // Intermediate cells take the full 42 pixels at 2 per step, so 21 steps each; the last cell
    // takes only 20 pixels, so 10 steps.
    bool travelling = (ball.progress < CELL_PIXELS && ball.cellsLeft > 1) ||
                      (ball.progress < 20 && ball.cellsLeft <= 1);
    if (travelling) {
      ball.progress += 2;
      ++i;
      continue;
    }
    int fromX = ball.x, fromY = ball.y;
    ball.x += ball.dx;
    ball.y += ball.dy;
    ball.progress = 0;
    if (--ball.cellsLeft >= 1) {
      ++i;
      continue;
    }
    // The splash shows on the cell the ball last flew over, unless that cell is wrecked or the
    // ball hit the monster.
    bool splash = !ball.silent && !(OnBoard(fromX, fromY) && mWreck[CellIndex(fromX, fromY)]);
    mCannonballs.erase(mCannonballs.begin() + static_cast<long>(i));
    if (splash) AddEffect("SPLASH", CELL_PIXELS * fromX + 18, CELL_PIXELS * fromY + 18, false);
  }
  // These checks run on every step of the shooting state, so nothing moves on until the list is
  // empty.
  if (owner == GUNNER_PLAYER) {
    AfterPlayerShots();
  } else {
    AfterEnemyShots();
  }
}

void Board::AfterPlayerShots() {
  if (mEnemies.empty() && mCannonballs.empty() && mLives > 0 && !mHost->TutorialMode()) {
    TellLevelComplete();
    return;
  }
  // Enemies plan only after every ball has landed and the player still has a life.
  if (!mCannonballs.empty() || mLives < 1) return;
  PlanEnemyMoves();
}

void Board::AfterEnemyShots() {
  // While a lost life is still being played out, the level cannot complete here.
  if (mEnemies.empty() && mCannonballs.empty() && mLives > 0 && !mLifeLost &&
      !mHost->TutorialMode()) {
    TellLevelComplete();
    return;
  }
  if (!mCannonballs.empty() || mLives < 1) return;
  mScoresDirty = true;
  mState = IDLE;
  ClearHoverTimers();
  // In tutorial steps 2 and 10, the hover timer restarts on the player's cell; Update then counts
  // it up to slide the crosshairs.
  if (mHost->TutorialMode() && (mTutorialStep == 2 || mTutorialStep == 10) &&
      OnBoard(mPlayerX, mPlayerY))
    mHoverTimers[CellIndex(mPlayerX, mPlayerY)] = 1;
}

}  // namespace Saltmere
