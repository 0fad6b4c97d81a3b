// The per-update step: the player's phases, the respawn sequence and the game-over sequence.
#include <cstdlib>

#include "game/board/Board.h"
#include "game/board/CellPicker.h"
#include "game/board/Keys.h"
#include "platform/Rand.h"

namespace Saltmere {

void Board::Update() {
  Widget::Update();
  AnimateWater();
  TickEffects();
  SpinWhirlpools();
  MoveFloatingScores();
  if (mUndoMessageTimer > 0) mUndoMessageTimer -= 2;
  for (int& t : mHoverTimers)
    if (t > 0) ++t;

  if (mState == GAME_OVER) {
    GameOverStep();
  } else {
    PlayerStep();
    CannonballStep();
    EnemyStep();
    if (mLevelDone && !mHost->TutorialMode()) {
      mHost->LevelComplete();
      ClearHoverTimers();
      mScoresDirty = true;
    }
  }
  if (mBonusLevel && mBonus) mBonus->Update();
  if (mState == GAME_OVER && !mHeadTalked && mHost->PirateHeadInView()) SpeakGameOverLine();
  // The hint about the first moves goes after seven seconds of play (100 updates a second),
  // whether or not the player has moved.
  if (mUpdateCount > 700) mFirstMovesHint = false;
  if (mUpdateCount % 2 == 0) MarkDirty();
}

void Board::TellLevelComplete() {
  ClearHoverTimers();
  mHost->LevelComplete();
}

void Board::GameLost() {
  mState = GAME_OVER;
  mScoresDirty = true;
  mGameOverStamp = mUpdateCount;
  mHeadTalked = false;
  mGameOverTold = false;
  mHost->ShowPirateHead();
  mHost->PlayMusicCue(MUSIC_GAME_LOST, false);
}

// One of four lines, with its phrase's sound, once the pirate head is in view.
void Board::SpeakGameOverLine() {
  struct Line {
    TalkId talk;
    SoundId sound;
  };
  static const Line kLines[4] = {{TALK_DAVY_JONES, SOUND_TALK_DAVYJONESLOCKER},
                                 {TALK_ARR_MATEY, SOUND_TALK_ARRMATEY},
                                 {TALK_WALK_PLANK, SOUND_TALK_WALKTHEPLANK},
                                 {TALK_LANDLUBBER, SOUND_TALK_LANDLUBBER}};
  const Line& line = kLines[Platform::rand() & 3];
  mHeadTalked = true;
  mHost->Talk(line.talk);
  mHost->PlaySample(line.sound);
}

void Board::GameOverStep() {
  // The pirate head has three seconds to fade in and speak before the game over screen covers
  // the board (100 updates a second; the head is kept in front of widgets added meanwhile).
  if (mUpdateCount - mGameOverStamp < 301) {
    mHost->KeepPirateHeadInFront();
    return;
  }
  if (mGameOverTold) return;
  mGameOverTold = true;
  mScoresDirty = true;
  RecordEvent(RECORD_GAME_END);
  mRecording.WriteLong(static_cast<uint32_t>(mLevel));
  mRecording.WriteLong(static_cast<uint32_t>(mScore));
  mRecording.WriteLong(static_cast<uint32_t>(mSunkGame));
  mHost->GameOver();
}

void Board::PlayerStep() {
  if (mState != WHIRL_SPIN && mState != WHIRL_REAPPEAR) ++mPlayerTimer;
  if (mExtraLifeTimer > 0) --mExtraLifeTimer;
  if (mUpdateCount % 2 != 0) return;
  if (mUpdateCount % 4 == 0) mPlayerSmoke.Tick();

  // The new ship also waits for cannonballs still in flight: the respawn leaves the shooting
  // states, and a ball left in the list would hang in the air until the next volley.
  if (mLifeLost && !BlockingEffectRunning() && mCannonballs.empty()) {
    AfterLifeLost();
  } else {
    RespawnStep();
  }

  bool keyboard = !mHost->KeyboardBlocked() && !mHost->TutorialMode() && !mBonusLevel;
  if (PlayerMayAct() && keyboard && ReadKeys()) return;
  AdvancePlayerPhase();
}

bool Board::OnlySeaMonsterLeft() const {
  return mEnemies.size() == 1 && mEnemies[0].kind == SEA_MONSTER;
}

// The lost ship's explosion is over: the game ends, the level is won, or a new ship comes.
void Board::AfterLifeLost() {
  if (mLives < 1) {
    GameLost();
    return;
  }
  mLifeLost = false;
  const bool won = mEnemies.empty() || OnlySeaMonsterLeft();
  if (won && !mHost->TutorialMode()) {
    TellLevelComplete();
  } else {
    mState = RESPAWN_WAIT;
    mBlinkTimer = 0;
    mPlayerHidden = !mPlayerHidden;
  }
}

// The new ship appears somewhere safe and blinks twice, with a sound each time it shows.
void Board::RespawnStep() {
  if (mState == RESPAWN_WAIT) {
    if (mBlinkTimer >= 18) {
      mBlinkTimer = 0;
      mState = RESPAWN_BLINK;
      mBlinkCount = 0;
      TeleportPlayer();
      PlayAt(SOUND_REAPPEAR, mPlayerX);
      mPlayerHidden = !mPlayerHidden;
    } else {
      ++mBlinkTimer;
    }
  }
  if (mState != RESPAWN_BLINK) return;
  ++mBlinkTimer;
  if (mBlinkTimer % 15 == 0) {
    mPlayerHidden = !mPlayerHidden;
    if (!mPlayerHidden) {
      PlayAt(SOUND_REAPPEAR, mPlayerX);
      ++mBlinkCount;
    }
  }
  if (mBlinkCount >= 2) {
    mPlayerHidden = false;
    mState = IDLE;
    mScoresDirty = true;
  }
}

bool Board::ReadKeys() {
  Step step = KeyStep(*mHost);
  if (step != Step{}) {
    int tx = mPlayerX + step.dx, ty = mPlayerY + step.dy;
    if (OnBoard(tx, ty) && CanSailTo(tx, ty)) {
      SaveUndo();
      StartMove(step.dx, step.dy);
      return true;
    }
  }
  if (FireKeyDown(*mHost)) {
    SaveUndo();
    mPlayerHidden = false;
    FireBroadsides();
    return true;
  }
  return false;
}

void Board::AdvancePlayerPhase() {
  switch (mState) {
    case TURNING:
      TurnPlayer();
      break;
    case SAILING:
      SailPlayer();
      break;
    case WHIRL_SPIN:
      SpinInWhirlpool();
      break;
    case WHIRL_REAPPEAR:
      RiseFromWhirlpool();
      break;
    default:
      break;
  }
}

void Board::TurnPlayer() {
  if (mPlayerHeading == mPlayerTargetHeading) {
    mPlayerProgress = 0;
    mState = SAILING;
    mScoresDirty = true;
  } else {
    mFirstMovesHint = false;
    mPlayerHeading = RotateToward(mPlayerHeading, mPlayerTargetHeading);
  }
}

void Board::SailPlayer() {
  if (mPlayerProgress < CELL_PIXELS) {
    LeaveWake("WAKE", mPlayerX, mPlayerY, mPlayerNextX, mPlayerNextY, mPlayerHeading,
              mPlayerProgress);
    mPlayerProgress += 3;
    return;
  }
  mPlayerX = mPlayerNextX;
  mPlayerY = mPlayerNextY;
  mPlayerProgress = 0;
  if (!EnterWhirlpool()) PlanEnemyMoves();
}

// Every sixth pixel of a step, two wake marks a pixel apart behind the ship's bow.
void Board::LeaveWake(const char* anim, int x, int y, int toX, int toY, int heading,
                      int progress) {
  if (progress % 6 != 0) return;
  for (int lag : {8, 9}) {
    int px = CELL_PIXELS * x + (toX - x) * (progress - lag);
    int py = CELL_PIXELS * y + (toY - y) * (progress - lag);
    if (heading == HEADING_EAST || heading == HEADING_WEST) py += 5;
    AddEffect(anim, px + 20, py + 20, true);
  }
}

// An active whirlpool on the player's new cell takes the ship; false when there is none.
bool Board::EnterWhirlpool() {
  for (const Whirlpool& w : mWhirlpools) {
    if (w.active && w.x == mPlayerX && w.y == mPlayerY) {
      ClearUndo(UNDO_WHIRLPOOL);
      mState = WHIRL_SPIN;
      mScoresDirty = true;
      PlayAt(SOUND_WHIRLOUT, mPlayerX);
      mPlayerTimer = 0;
      return true;
    }
  }
  return false;
}

// The ship spins until it faces north, waits, and is carried to a random cell.
void Board::SpinInWhirlpool() {
  if (mPlayerHeading != HEADING_NORTH) {
    mPlayerHeading = (mPlayerHeading + 1) % HEADING_COUNT;
  } else {
    ++mPlayerTimer;
  }
  if (mPlayerTimer >= 30) {
    TeleportPlayer();
    mPlayerHeading = HEADING_NORTH;
    mPlayerTimer = 30;
    mState = WHIRL_REAPPEAR;
    mScoresDirty = true;
    PlayAt(SOUND_WHIRLIN, mPlayerX);
  }
}

// On its new cell the ship waits out the timer and turns back to face east; then the enemies move.
void Board::RiseFromWhirlpool() {
  if (mPlayerTimer >= 1) {
    --mPlayerTimer;
  } else if (mPlayerHeading == HEADING_EAST) {
    PlanEnemyMoves();
  } else {
    mPlayerHeading = (mPlayerHeading + HEADING_COUNT - 1) % HEADING_COUNT;
  }
}

void Board::StartMove(int dx, int dy) {
  mPlayerTargetHeading = HeadingOfStep(dx, dy);
  mPlayerHidden = false;
  mPlayerNextX = mPlayerX + dx;
  mPlayerNextY = mPlayerY + dy;
  mState = TURNING;
  mScoresDirty = true;
  PlayAt(SOUND_MOVEGOOD, mPlayerX);
}

void Board::AddScore(int points, int x, int y) {
  if ((mScore + points) / 1000 > mScore / 1000) {
    mHost->PlaySample(SOUND_BONUSSHIP);
    mExtraLifeTimer = 130;
    ++mLives;
  }
  mScore += points;
  if (OnBoard(x, y)) mPointsByCell[CellIndex(x, y)] += points;
}

void Board::LoseLife() {
  ClearUndo(UNDO_LIFE_LOST);
  --mLives;
  mHost->PlaySample(SOUND_SINK);
  mLifeLost = true;
  mPlayerX = mPlayerY = -1;
}

void Board::RecordEvent(RecordedEvent code) { mRecording.WriteByte(code); }

void Board::TeleportPlayer() {
  int x = 4, y = 8;  // the tutorial's fixed landing cell
  if (!mHost->TutorialMode()) {
    auto clearOfEnemies = [this](int cx, int cy) {
      for (const EnemyShip& e : mEnemies)
        if (std::abs(e.nextX - cx) <= 1 && std::abs(e.nextY - cy) <= 1) return false;
      return true;
    };
    auto strict = [&](int cx, int cy) {
      return Open(cx, cy) && !IsCorner(cx, cy) && clearOfEnemies(cx, cy);
    };
    auto relaxed = [&](int cx, int cy) { return Open(cx, cy) && !IsCorner(cx, cy); };
    // Drawing until a cell fits would never end on a board without one: fall back to any open
    // cell, and on a board without even that the ship stays where it is.
    if (!PickRandomCell(strict, x, y) && !PickRandomCell(relaxed, x, y)) {
      if (!OnBoard(mPlayerX, mPlayerY)) return;
      x = mPlayerX;
      y = mPlayerY;
    }
  }
  mPlayerX = mPlayerNextX = x;
  mPlayerY = mPlayerNextY = y;
  mPlayerHeading = mPlayerTargetHeading = HEADING_EAST;
  mPlayerProgress = 0;
}

}  // namespace Saltmere
