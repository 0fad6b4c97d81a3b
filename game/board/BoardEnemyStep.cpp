// The enemies' turn: turning, sailing, arrivals in list order, and the buccaneers' fire.
#include "game/board/Board.h"
#include "platform/Rand.h"

namespace Saltmere {

void Board::EnemyStep() {
  for (EnemyShip& e : mEnemies) {
    ++e.bobPhase;
    if (mUpdateCount % 4 == 0) e.smoke.Tick();
  }
  if (mState == ENEMIES_TURNING) CheckEnemiesTurned();
  if (mState == ENEMIES_SAILING) CheckEnemiesArrived();

  bool effectRunning = false;
  for (const Effect& fx : mEffects)
    if (!fx.wake) effectRunning = true;
  // Arrivals remove ships from the list, so walk a copy of the identities in list order.
  std::vector<int> order;
  for (const EnemyShip& e : mEnemies) order.push_back(e.id);
  for (int id : order) {
    EnemyShip* e = FindEnemyById(id);
    if (!e) continue;
    if (mState == ENEMIES_TURNING) {
      if (e->heading != e->targetHeading && !effectRunning)
        e->heading = RotateToward(e->heading, e->targetHeading);
    } else if (mState == ENEMIES_SAILING) {
      SailEnemy(*e);
    }
  }
}

// Once every enemy faces its target, they all set sail together.
void Board::CheckEnemiesTurned() {
  bool turned = true;
  for (EnemyShip& e : mEnemies) {
    e.progress = 0;
    if (e.heading != e.targetHeading) turned = false;
  }
  if (turned) {
    mHost->PlaySample(SOUND_MOVEEVIL);
    mState = ENEMIES_SAILING;
    mScoresDirty = true;
  }
}

// Once every enemy has settled, the level is won or the buccaneers fire.
void Board::CheckEnemiesArrived() {
  for (const EnemyShip& e : mEnemies)
    if (e.nextX != e.x || e.nextY != e.y) return;
  if (mEnemies.empty()) {
    TellLevelComplete();
  } else if (OnlySeaMonsterLeft() && !mLifeLost && !mHost->TutorialMode()) {
    TellLevelComplete();
  } else {
    BuccaneersFire();
  }
}

void Board::SailEnemy(EnemyShip& e) {
  if (e.progress < CELL_PIXELS) {
    if (e.kind != FLYING_DUTCHMAN)
      LeaveWake("WAKEDIM", e.x, e.y, e.nextX, e.nextY, e.heading, e.progress);
    e.progress += 2;
  }
  if (e.progress >= CELL_PIXELS) SettleArrival(e);
}

void Board::SinkByCollision(int enemyId, int x, int y, RecordedEvent event) {
  AddScore(20, x, y);
  RecordEvent(event);
  if (EnemyShip* e = FindEnemyById(enemyId)) RemoveEnemy(e);
  ++mSunkLevel;
  ++mSunkGame;
}

void Board::HoldBack(EnemyShip& enemy) {
  enemy.nextX = enemy.x;
  enemy.nextY = enemy.y;
}

// An enemy that has sailed the whole way to its next cell: it takes the cell, or meets the
// player, another ship, an island or a wreck there.
void Board::SettleArrival(EnemyShip& enemy) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  if (!OnBoard(tx, ty)) {  // never planned, but a cell off the board is never entered
    HoldBack(enemy);
    return;
  }
  const int cell = CellIndex(tx, ty);
  if (tx == mPlayerX && ty == mPlayerY && !mWreck[cell]) {
    RamPlayer(enemy);
  } else if (mTerrain[cell] == 0 && !mWreck[cell]) {
    EnterOpenCell(enemy);
  } else {
    RunAground(enemy);
  }
}

// The player's ship is lost; the enemy sinks with it, unless it is the sea monster.
void Board::RamPlayer(EnemyShip& enemy) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  enemy.x = tx;
  enemy.y = ty;
  if (enemy.kind == SEA_MONSTER) {
    PlayAt(SOUND_MONSTER, tx);
  } else {
    mWreck[CellIndex(tx, ty)] = 1;
    Explode(tx, ty, SOUND_EXPLODE2);
    SinkByCollision(enemy.id, tx, ty, RECORD_COLLISION);
  }
  LoseLife();
}

void Board::EnterOpenCell(EnemyShip& enemy) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  EnemyShip* other = EnemyAt(tx, ty, &enemy);
  if (!other) {
    enemy.x = tx;
    enemy.y = ty;
  } else if (enemy.kind == SEA_MONSTER) {
    MonsterMeets(enemy, *other);
  } else {
    ShipsCollide(enemy, *other);
  }
}

// The monster cannot be sunk: it swallows the ship it meets, leaving no wreck, and takes the
// cell. Another monster there holds it back on its own cell.
void Board::MonsterMeets(EnemyShip& monster, EnemyShip& other) {
  const int tx = monster.nextX, ty = monster.nextY;
  if (other.kind == SEA_MONSTER) {
    PlayAt(SOUND_MONSTER, tx);
    HoldBack(monster);
    return;
  }
  const int id = monster.id;
  Explode(tx, ty, SOUND_EXPLODE);
  SinkByCollision(other.id, tx, ty, RECORD_COLLISION);
  if (EnemyShip* self = FindEnemyById(id)) {  // the list has changed under the reference
    self->x = tx;
    self->y = ty;
  }
}

// Both ships sink and leave a wreck, except that the sea monster survives a ship sailing into it.
void Board::ShipsCollide(EnemyShip& enemy, EnemyShip& other) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  const int id = enemy.id;
  if (other.kind != SEA_MONSTER) {
    mWreck[CellIndex(tx, ty)] = 1;
    SinkByCollision(other.id, tx, ty, RECORD_COLLISION);
  } else {
    PlayAt(SOUND_MONSTER, tx);
  }
  Explode(tx, ty, SOUND_EXPLODE);
  SinkByCollision(id, tx, ty, RECORD_COLLISION);
}

// An island or a wreck sinks a ship without a new wreck. The monster clears a wreck away
// (settling again on the next update, finding the cell free) and is held back by an island.
void Board::RunAground(EnemyShip& enemy) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  const int cell = CellIndex(tx, ty);
  if (enemy.kind != SEA_MONSTER) {
    Explode(tx, ty, SOUND_EXPLODE);
    SinkByCollision(enemy.id, tx, ty, RECORD_WRECKED);
  } else if (mWreck[cell]) {
    PlayAt(SOUND_MONSTER, tx);
    mWreck[cell] = 0;
  } else {
    HoldBack(enemy);
  }
}

void Board::BuccaneersFire() {
  for (EnemyShip& e : mEnemies) {
    if (e.kind != BUCCANEER) continue;
    Fire(e.x, e.y, e.heading, GUNNER_BUCCANEER, e.smoke);
    if (!mCannonballs.empty()) PlayAt(SOUND_BOOM, e.x);
  }
  mState = ENEMY_SHOTS;
  int difficulty = mHost->Difficulty();
  if ((difficulty == 2 && mLevel >= 11) || (difficulty == 3 && !mHost->TutorialMode()))
    ToggleWhirlpools();
  mScoresDirty = true;
}

void Board::ToggleWhirlpools() {
  for (Whirlpool& w : mWhirlpools) {
    if (Platform::rand() % 3 != 0) continue;
    if (w.x == mPlayerX && w.y == mPlayerY) continue;
    if (mWreck[CellIndex(w.x, w.y)]) continue;
    w.active = !w.active;
    if (w.active) {
      w.spinFrame = 0;
      w.fade = 0;
    } else {
      w.fade = -1;
    }
    ClearUndo(UNDO_WHIRLPOOLS_CHANGED);
  }
}

}  // namespace Saltmere
