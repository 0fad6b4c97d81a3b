#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/Widget.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardModes.h"
#include "game/board/BoardTypes.h"
#include "game/board/Buffer.h"
#include "game/board/MersenneTwister.h"

namespace Saltmere {

struct SavedGame;

// The widget on which a game is played: the whole state of a game in progress and its rules.
// The state is public: the application reads the counters, the simulator and the tests set up
// positions directly. The update count (mUpdateCount of Widget) is the board's clock.
class Board : public Zestral::Widget {
 public:
  // The doubled separator is the name the game has always used for the file, kept so that an
  // existing saved game is found; the file layer reads it as one: data/savegame.dat in the user's
  // folder.
  static constexpr const char* SAVE_FILE = "data//savegame.dat";
  // Where the application places the board on the 640 x 480 screen.
  static constexpr int SCREEN_X = 173, WIDTH = 467, HEIGHT = 480;

  Board(BoardHost* host, bool load);
  ~Board() override = default;

  // Widget.
  void Update() override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override { MouseMove(x, y); }
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  // The sea, its islands, ships and effects, then the texts (BoardDraw.cpp gives the layers).
  void Draw(Zestral::Graphics* g) override;

  // Drawing helpers that the tutorial and the bonus level share. The hover hint of one cell for
  // a ship on (fromX, fromY): an arrow on a neighbour it can sail to (with targets, on
  // difficulty 1 outside the tutorial, also the plain pirates' next steps), the broadside
  // targets on its own cell, nothing elsewhere.
  void DrawCellHint(int fromX, int fromY, int cellX, int cellY, bool withTargets,
                    Zestral::Graphics* g);
  // The effects of one layer, wakes or the others, in list order.
  void DrawEffects(Zestral::Graphics* g, bool wakes);

  // Queries.
  bool CanSailTo(int x, int y) const;
  // The first enemy in list order whose next cell is (x, y), other than `exclude`.
  EnemyShip* EnemyAt(int x, int y, const EnemyShip* exclude = nullptr);
  const EnemyShip* EnemyAt(int x, int y, const EnemyShip* exclude = nullptr) const;
  bool InLineOfFire(int shipX, int shipY, int heading, int x, int y, int range) const;
  int BroadsideReach(int shipX, int shipY, int heading, int x, int y) const;
  static int SoundPan(int x);
  static int CellToPixel(int v) { return v * CELL_PIXELS; }
  bool PlayerMayAct() const;
  bool BlockingEffectRunning() const;
  bool Open(int x, int y) const;  // on the board, no terrain, no wreck
  bool OnlySeaMonsterLeft() const;  // the one enemy left cannot be sunk: the level is won

  // Turn resolution.
  void StartMove(int dx, int dy);
  void FireBroadsides();
  void AddScore(int points, int x, int y);
  void LoseLife();
  void RecordEvent(RecordedEvent code);
  void TeleportPlayer();
  void ToggleWhirlpools();

  // Enemy planning.
  enum MapMode { SHIPS_BLOCK, SHIPS_PASS };
  void PlanEnemyMoves();
  void BuildDistanceMap(MapMode mode, const EnemyShip* self);

  // Appends a fresh enemy (bob phase from one rand()).
  EnemyShip& AddEnemy(ShipKind kind, int x, int y, int heading = HEADING_EAST);

  // Effects.
  void AddEffect(const std::string& name, int x, int y, bool wake);

  // Levels.
  void ResetGame(bool load);
  void StartNextLevel();
  void LayOutLevel();
  void LayOutTutorial();

  // Undo and the saved game.
  void SaveUndo();
  bool Undo();
  void ClearUndo(UndoReason reason);
  static const char* UndoReasonText(int reason);
  // False when saving is forbidden, the position could not be continued, or the file could not
  // be written.
  [[nodiscard]] bool SaveGame();
  // False when there is no saved game, it is of another version, or it is damaged (then set
  // aside as SAVE_FILE + ".bad"); the board is untouched then.
  [[nodiscard]] bool LoadGame();
  // Takes up a checked saved game (ParseSavedGame accepted it) as LoadGame does after reading it.
  void ContinueSavedGame(const SavedGame& saved);
  static void DeleteSavedGame();
  // The difficulty written at the head of the recording (0 when there is none): a continued game
  // is played on the difficulty it was started on.
  int RecordedDifficulty() const;

  BoardHost* mHost;

  UndoReason mUndoReason = UNDO_LEVEL_START;
  UndoReason mShownUndoReason = UNDO_LEVEL_START;
  int mUndoMessageTimer = 0;
  Zestral::Buffer mRecording;
  int mScore = 0;
  int mLives = 3;
  int mExtraLifeTimer = 0;
  int mGameFlag = 0;
  int mSunkLevel = 0;
  int mSunkGame = 0;
  int mTreasuresFound = 0;
  int mPlayerX = 5, mPlayerY = 5;
  int mPlayerHeading = HEADING_SOUTH, mPlayerTargetHeading = HEADING_SOUTH;
  int mPlayerNextX = 5, mPlayerNextY = 5;
  int mPlayerProgress = 0;
  int mPlayerTimer = 0;
  bool mPlayerHidden = false;
  int mBlinkCount = 0, mBlinkTimer = 0;
  GunSmoke mPlayerSmoke;
  std::vector<Cannonball> mCannonballs;
  std::vector<EnemyShip> mEnemies;
  std::vector<Whirlpool> mWhirlpools;
  std::vector<FloatingScore> mFloatingScores;
  int mMouseX = 0, mMouseY = 0;
  std::vector<Effect> mEffects;
  BoardState mState = IDLE;
  int mLevel = 0;
  std::array<uint8_t, CELL_COUNT> mWreck{};
  std::array<int, CELL_COUNT> mTerrain{};
  std::array<int, CELL_COUNT> mDistance{};
  bool mLifeLost = false;
  bool mLevelDone = false;
  double mWaterX = 0, mWaterY = 0, mWaterSpeedX = 0.3, mWaterSpeedY = 0.3;
  int mLevelStartStamp = 0;
  int mGameOverStamp = 0;
  std::vector<int> mUndo;
  int mGameSeconds = 0;
  uint32_t mGameStartTick = 0;
  std::array<int, CELL_COUNT> mPointsByCell{};
  bool mScoresDirty = false;
  std::array<int, CELL_COUNT> mHoverTimers{};
  // The bonus level (dug by game/bonus).
  bool mTreasurePlaced = false;
  bool mBonusLevel = false;
  std::array<int, 81> mTreasureGrid{};
  int mTreasureState = 0;
  int mTreasureFoundStamp = 0;
  int mTreasureX = 0, mTreasureY = 0;
  int mLastDugX = -1, mLastDugY = -1;
  int mTreasureLostStamp = 0;
  int mTutorialStep = 0;
  bool mFirstMovesHint = false;
  MersenneTwister mRandom;

  // The modes of play whose rules and drawing live above the board; attached by whoever makes
  // the board (null in a bare board: nothing of them is drawn).
  std::unique_ptr<BonusLevel> mBonus;
  std::unique_ptr<TutorialOverlay> mTutorialOverlay;

  // Composition counts of the level last laid out (for its warning).
  std::array<int, SHIP_KIND_COUNT> mPlaced{};

 private:
  void PlayAt(SoundId sound, int x);
  void Explode(int x, int y, SoundId sound);
  void RemoveEnemy(const EnemyShip* enemy);
  EnemyShip* FindEnemyById(int id);
  EnemyShip MakeEnemy(ShipKind kind, int x, int y, int heading);
  void AddEnemyTwoDraws(ShipKind kind, int x, int y, int heading);
  void ClearHoverTimers();
  // The cursor of the level being played: the shovel on the bonus level, else the pointer.
  void ShowLevelCursor();
  void TellLevelComplete();
  void GameLost();

  // Update parts, in their order.
  void AnimateWater();
  void TickEffects();
  void SpinWhirlpools();
  void MoveFloatingScores();
  void PlayerStep();
  void AfterLifeLost();
  void RespawnStep();
  bool ReadKeys();
  void AdvancePlayerPhase();
  void TurnPlayer();
  void SailPlayer();
  void LeaveWake(const char* anim, int x, int y, int toX, int toY, int heading, int progress);
  bool EnterWhirlpool();
  void SpinInWhirlpool();
  void RiseFromWhirlpool();
  void CannonballStep();
  void CannonballHit(Cannonball& ball);
  void AfterPlayerShots();
  void AfterEnemyShots();
  void EnemyStep();
  void CheckEnemiesTurned();
  void CheckEnemiesArrived();
  void SailEnemy(EnemyShip& enemy);
  void SettleArrival(EnemyShip& enemy);
  void RamPlayer(EnemyShip& enemy);
  void EnterOpenCell(EnemyShip& enemy);
  void MonsterMeets(EnemyShip& monster, EnemyShip& other);
  void ShipsCollide(EnemyShip& enemy, EnemyShip& other);
  void RunAground(EnemyShip& enemy);
  void HoldBack(EnemyShip& enemy);  // back to its own cell: nothing to settle
  void SinkByCollision(int enemyId, int x, int y, RecordedEvent event);
  void BuccaneersFire();
  int Fire(int shipX, int shipY, int heading, Gunner owner, GunSmoke& smoke);
  void GameOverStep();
  void SpeakGameOverLine();

  Step PlanStep(EnemyShip& enemy);
  Step NeighbourScan(int x, int y, bool includeSelf);
  template <class Accept>
  void ScanNeighbours(int x, int y, bool includeSelf, bool randomTies, Accept accept, Step& choice);
  Step DirectFallback(const EnemyShip& enemy, Step scan) const;
  Step TutorialCrimsonStep() const;
  Step MonsterStep(const EnemyShip& enemy);
  Step GhostStep(const EnemyShip& enemy);

  void StartPlayerOn(int x, int y);  // also clears the grids and the level's counters
  void Restore(const SavedGame& saved);
  void EnterBonusLevel();
  void TryMove(int dx, int dy, bool fire);
  // Whether a click's action would start: a move to an open neighbour, or a shot.
  bool ActionStarts(Step move, bool fire) const;
  void AdvanceTutorial();

  int mNextEnemyId = 1;
  bool mGameOverTold = false;
  bool mHeadTalked = false;
  int mScanBest = 101;  // best distance of the last neighbour scan
};

}  // namespace Saltmere
