// The saved game: the board to and from the file.
#include "game/board/Board.h"
#include "game/board/RecordingText.h"
#include "game/board/SavedGame.h"
#include "platform/Files.h"

namespace Saltmere {

namespace {

constexpr int LAST = BOARD_CELLS - 1;
const int kCorners[4][2] = {{0, 0}, {0, LAST}, {LAST, 0}, {LAST, LAST}};

}  // namespace

bool Board::SaveGame() {
  if (mHost->SavingForbidden()) return false;
  SavedGame g;
  g.generator = mRandom.State();
  g.recordingText = RecordingToText(mRecording);
  g.score = mScore;
  g.sunkLevel = mSunkLevel;
  for (const EnemyShip& e : mEnemies) g.enemies.push_back({e.x, e.y, e.heading, e.kind});
  g.playerX = mPlayerX;
  g.playerY = mPlayerY;
  g.playerHeading = mPlayerHeading;
  // Always four bytes, by corner. A level without its whirlpools (the bonus level, the tutorial)
  // writes them as a fresh level has them: active.
  for (int i = 0; i < 4; ++i) {
    g.whirlpools[i] = 1;
    for (const Whirlpool& w : mWhirlpools)
      if (w.x == kCorners[i][0] && w.y == kCorners[i][1]) g.whirlpools[i] = w.active ? 1 : 0;
  }
  g.wreck = mWreck;
  g.terrain = mTerrain;
  g.gameStartTick = static_cast<int>(mGameStartTick);
  g.gameSeconds = mGameSeconds;
  g.level = mLevel;
  g.gameFlag = mGameFlag;
  g.lives = mLives;
  g.sunkGame = mSunkGame;
  g.treasuresFound = mTreasuresFound;
  g.tutorial = mHost->TutorialMode();
  std::vector<uint8_t> bytes = WriteSavedGame(g);
  // A position the loader would refuse (a lost game, ships passing through one another in the
  // middle of a turn) is not written: a file that cannot be continued helps nobody.
  SavedGame check;
  if (ParseSavedGame(bytes, check) != SaveParse::OK) return false;
  return Platform::WriteFileAtomic(SAVE_FILE, bytes.data(), bytes.size());
}

bool Board::LoadGame() {
  std::vector<uint8_t> bytes;
  if (!Platform::FileExists(SAVE_FILE) || !Platform::ReadFile(SAVE_FILE, bytes)) return false;
  SavedGame g;
  switch (ParseSavedGame(bytes, g)) {
    case SaveParse::OTHER_VERSION:
      return false;
    case SaveParse::CORRUPT:
      // Kept aside, not deleted: nothing is destroyed, and the player is not offered it again.
      Platform::RenameFile(SAVE_FILE, std::string(SAVE_FILE) + ".bad");
      return false;
    case SaveParse::OK:
      break;
  }
  Platform::DeleteFile(SAVE_FILE);
  ContinueSavedGame(g);
  return true;
}

void Board::ContinueSavedGame(const SavedGame& g) {
  Restore(g);
  mFirstMovesHint = false;

  // A game saved on a bonus level continues with a fresh dig of that level, not an empty sea.
  if (mLevel % 10 == 0 && !g.tutorial) {
    mEnemies.clear();
    EnterBonusLevel();
  } else {
    mBonusLevel = false;
    // Saved while the new ship had not yet appeared: it appears as after a lost life.
    if (!OnBoard(mPlayerX, mPlayerY)) TeleportPlayer();
  }
}

// Every field of a checked saved game back into the board (and the tutorial mode and the score
// display into the application).
void Board::Restore(const SavedGame& g) {
  if (g.generatorValid) {
    mRandom.SetState(g.generator);
  } else {
    mRandom.Seed(MersenneTwister::DEFAULT_SEED);
  }
  mRecording = RecordingFromText(g.recordingText);
  mScore = g.score;
  mHost->ScoreChanged(mScore);
  mSunkLevel = g.sunkLevel;
  mEnemies.clear();
  for (const SavedEnemy& s : g.enemies)
    AddEnemyTwoDraws(static_cast<ShipKind>(s.kind), s.x, s.y, s.heading);
  mPlayerX = mPlayerNextX = g.playerX;
  mPlayerY = mPlayerNextY = g.playerY;
  mPlayerHeading = g.playerHeading;
  mWhirlpools.clear();
  for (int i = 0; i < 4; ++i)
    mWhirlpools.push_back(Whirlpool{kCorners[i][0], kCorners[i][1], 0, 0, g.whirlpools[i] != 0});
  mWreck = g.wreck;
  mTerrain = g.terrain;
  mGameStartTick = static_cast<uint32_t>(g.gameStartTick);
  mGameSeconds = g.gameSeconds;
  mLevel = g.level;
  mGameFlag = g.gameFlag;
  mLives = g.lives;
  mSunkGame = g.sunkGame;
  mTreasuresFound = g.treasuresFound;
  mHost->SetTutorialMode(g.tutorial);
}

void Board::DeleteSavedGame() { Platform::DeleteFile(SAVE_FILE); }

}  // namespace Saltmere
