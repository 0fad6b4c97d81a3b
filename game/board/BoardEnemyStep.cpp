// The enemies' turn: turning, sailing, arrivals in list order, and the buccaneers' fire.
#include "game/board/Board.h"
#include "platform/Rand.h"

namespace Saltmere {

void Board::EnemyStep() {
  for (EnemyShip& e : mEnemies) {
    ++e.bobPhase;
    if (mUpdateCount % 4 == 0) e.smoke.Tick();
  }
  if (mState == ENEMIES_TURNING) {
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
  if (mState == ENEMIES_SAILING) {
    bool arrived = true;
    for (const EnemyShip& e : mEnemies)
      if (e.nextX != e.x || e.nextY != e.y) arrived = false;
    if (arrived) {
      if (mEnemies.empty()) {
        TellLevelComplete();
      } else if (mEnemies.size() == 1 && mEnemies[0].kind == SEA_MONSTER && !mLifeLost &&
                 !mHost->TutorialMode()) {
        TellLevelComplete();
      } else {
        BuccaneersFire();
      }
    }
  }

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
      if (e->progress < CELL_PIXELS) {
        if (e->progress % 6 == 0 && e->kind != FLYING_DUTCHMAN) {
          for (int lag : {8, 9}) {
            int px = CELL_PIXELS * e->x + (e->nextX - e->x) * (e->progress - lag);
            int py = CELL_PIXELS * e->y + (e->nextY - e->y) * (e->progress - lag);
            if (e->heading == HEADING_EAST || e->heading == HEADING_WEST) py += 5;
            AddEffect("WAKEDIM", px + 20, py + 20, true);
          }
        }
        e->progress += 2;
      }
      if (e->progress >= CELL_PIXELS) SettleArrival(*e);
    }
  }
}

void Board::SinkByCollision(int enemyId, int x, int y, RecordedEvent event) {
  AddScore(20, x, y);
  RecordEvent(event);
  if (EnemyShip* e = FindEnemyById(enemyId)) RemoveEnemy(e);
  ++mSunkLevel;
  ++mSunkGame;
}

void Board::SettleArrival(EnemyShip& enemy) {
  const int tx = enemy.nextX, ty = enemy.nextY;
  const int id = enemy.id;
  const bool monster = enemy.kind == SEA_MONSTER;
  if (!OnBoard(tx, ty)) {  // never planned, but a cell off the board is never entered
    enemy.nextX = enemy.x;
    enemy.nextY = enemy.y;
    return;
  }
  const int cell = CellIndex(tx, ty);

  if (tx == mPlayerX && ty == mPlayerY && !mWreck[cell]) {
    enemy.x = tx;
    enemy.y = ty;
    if (monster) {
      PlayAt(SOUND_MONSTER, tx);
    } else {
      mWreck[cell] = 1;
      Explode(tx, ty, SOUND_EXPLODE2);
      SinkByCollision(id, tx, ty, RECORD_COLLISION);
    }
    LoseLife();
    return;
  }

  if (mTerrain[cell] == 0 && !mWreck[cell]) {
    EnemyShip* other = EnemyAt(tx, ty, &enemy);
    if (!other) {
      enemy.x = tx;
      enemy.y = ty;
      return;
    }
    if (monster) {
      // The monster cannot be sunk: it swallows the ship it meets, leaving no wreck, and takes
      // the cell. Another monster there holds it back on its own cell.
      if (other->kind == SEA_MONSTER) {
        PlayAt(SOUND_MONSTER, tx);
        enemy.nextX = enemy.x;
        enemy.nextY = enemy.y;
        return;
      }
      int otherId = other->id;
      Explode(tx, ty, SOUND_EXPLODE);
      SinkByCollision(otherId, tx, ty, RECORD_COLLISION);
      if (EnemyShip* self = FindEnemyById(id)) {
        self->x = tx;
        self->y = ty;
      }
      return;
    }
    if (other->kind != SEA_MONSTER) {
      mWreck[cell] = 1;
      SinkByCollision(other->id, tx, ty, RECORD_COLLISION);
    } else {
      PlayAt(SOUND_MONSTER, tx);
    }
    Explode(tx, ty, SOUND_EXPLODE);
    SinkByCollision(id, tx, ty, RECORD_COLLISION);
    return;
  }

  if (!monster) {
    Explode(tx, ty, SOUND_EXPLODE);
    SinkByCollision(id, tx, ty, RECORD_WRECKED);
  } else if (mWreck[cell]) {
    PlayAt(SOUND_MONSTER, tx);
    mWreck[cell] = 0;  // settles again on the next update, finding the cell free
  } else {
    enemy.nextX = enemy.x;  // an island holds the monster back
    enemy.nextY = enemy.y;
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
