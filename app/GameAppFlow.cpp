// The flow between the screens: the main screen, the title, starting, continuing and leaving a
// game, the end of a level and of a game.
#include <cstdio>

#include "app/GameApp.h"
#include "framework/graphics/DDImage.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/board/LevelEnd.h"
#include "game/screens/GameDialog.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/HowToPlayScreen.h"
#include "game/screens/MenuButton.h"
#include "game/screens/PirateHead.h"
#include "game/screens/PirateMap.h"
#include "game/screens/SidePanel.h"
#include "game/screens/TitleScreen.h"
#include "game/tutorial/BoardFactory.h"
#include "game/tutorial/OpeningDemo.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace Saltmere {

namespace {

// Screens that stand where the board stands.
constexpr Zestral::Rect kBoardArea{173, 0, 467, 480};
constexpr Zestral::Rect kSidePanelArea{0, 0, 173, 480};
constexpr Zestral::Rect kPirateHeadArea{142, 10, 200, 200};
constexpr int kMenuButtons[] = {BUTTON_UNDO, BUTTON_OPTIONS, BUTTON_NEW_GAME, BUTTON_QUIT};

// The game's time so far moves into its seconds, so that what is saved does not depend on this
// run's tick count (a continued game starts counting afresh).
void FoldGameTime(Board& board) {
  uint32_t elapsed = Platform::TickCount() - board.mGameStartTick;
  board.mGameSeconds += static_cast<int>(elapsed / 1000);
  board.mGameStartTick += elapsed / 1000 * 1000;
}

}  // namespace

void GameApp::PlayChosen() {
  if (mSidePanel) return;
  Discard(mLoadingScreen);
  BuildMainScreen();
  ShowTitle();
}

void GameApp::BuildMainScreen() {
  mSidePanel = std::make_unique<SidePanel>(this, this);
  mSidePanel->Resize(kSidePanelArea);
  mWidgetManager->AddWidget(mSidePanel.get());
  for (int id : kMenuButtons) {
    mMenuButtons[id] = MakeMenuButton(this, id, this);
    mWidgetManager->AddWidget(mMenuButtons[id].get());
  }
  mPirateHead = std::make_unique<PirateHead>(this, this);
  mPirateHead->Resize(kPirateHeadArea);
  mWidgetManager->AddWidget(mPirateHead.get());
}

void GameApp::ShowMenuButton(int id, bool shown) {
  auto it = mMenuButtons.find(id);
  if (it == mMenuButtons.end() || !it->second) return;
  it->second->SetVisible(shown);
  it->second->SetDisabled(!shown);
}

void GameApp::HidePirateHead() {
  mHeadShown = false;
  if (!mPirateHead) return;
  mPirateHead->mFadeTarget = 0;
  mPirateHead->SetVisible(false);
}

void GameApp::Discard(Zestral::Widget*& screen) {
  if (!screen) return;
  // The dialogs of the board and of the game over screen go with them: none means anything alone.
  if (screen == mBoard)
    for (int id : {DIALOG_LEVEL_COMPLETE, DIALOG_BONUS_INTRO, DIALOG_WARNING}) CloseDialog(id);
  if (screen == mGameOverScreen)
    for (int id : {DIALOG_NAME_ENTRY, DIALOG_SUBMIT_SCORE}) CloseDialog(id);
  if (mWidgetManager) mWidgetManager->RemoveWidget(screen);
  DeferDelete(screen);
  screen = nullptr;
}

void GameApp::PlaceOnBoard(Zestral::Widget* screen, bool front) {
  screen->Resize(kBoardArea);
  mWidgetManager->AddWidget(screen);
  if (front) mWidgetManager->BringToFront(screen);
}

void GameApp::StartBoard(bool load) {
  mBoard = MakeBoard(this, load).release();
  PlaceOnBoard(mBoard, true);
  if (load) {
    mBoard->mGameStartTick = Platform::TickCount();
    mWidgetManager->SetFocus(mBoard);
  }
  // A warning raised while the board was laid out, before it was on screen, would stand
  // behind it.
  CloseDialog(DIALOG_WARNING);
  ShowMenuButton(BUTTON_UNDO, true);
  ShowMenuButton(BUTTON_QUIT, false);
  ShowMenuButton(BUTTON_NEW_GAME, true);
}

void GameApp::ShowTitle() {
  if (mTitleScreen) return;
  ClosePirateMap();
  Discard(mOpeningDemo);
  Discard(mGameOverScreen);
  Discard(mBoard);
  mTutorialMode = false;
  ShowMenuButton(BUTTON_UNDO, false);
  ShowMenuButton(BUTTON_NEW_GAME, false);
  ShowMenuButton(BUTTON_QUIT, true);
  mTitleScreen = new TitleScreen(this, this, mPirateHead.get());
  PlaceOnBoard(mTitleScreen, false);
  mHeadShown = true;
  if (mPirateHead) {
    mPirateHead->mFadeTarget = 1;
    mPirateHead->SetVisible(true);
    mWidgetManager->BringToFront(mPirateHead.get());
  }
  if (auto quit = mMenuButtons.find(BUTTON_QUIT); quit != mMenuButtons.end())
    mWidgetManager->BringToFront(quit->second.get());
  PlayMusicCue(MUSIC_TITLE, true);
}

void GameApp::SetDifficulty(int level) {
  if (level >= 1 && level <= 3) mDifficulty = level;
  mTutorialMode = false;
}

void GameApp::StartGame() {
  Discard(mGameOverScreen);
  Discard(mHowToPlay);
  Discard(mOpeningDemo);
  Discard(mBoard);
  for (int id : {DIALOG_QUIT, DIALOG_OPTIONS, DIALOG_HIGH_SCORES}) CloseDialog(id);
  if (Platform::FileExists(Board::SAVE_FILE)) {
    AskContinue();
    return;
  }
  Discard(mTitleScreen);
  HidePirateHead();
  NewGame();
}

void GameApp::NewGame() {
  Board::DeleteSavedGame();
  Discard(mTitleScreen);
  if (mDifficulty == 1 && !mTutorialMode)
    ShowOpeningDemo();
  else
    StartBoard(false);
}

// The film stands where the board will; its start button makes the board (StartPlaying).
void GameApp::ShowOpeningDemo() {
  mOpeningDemo = MakeOpeningDemo();
  PlaceOnBoard(mOpeningDemo, true);
  mWidgetManager->SetFocus(mOpeningDemo);
  // The button joined the manager with the film, which has just been brought in front of it.
  mWidgetManager->BringToFront(mOpeningDemo->StartButton());
  // Nothing to undo and nothing to quit to from the film but the menu's new game.
  ShowMenuButton(BUTTON_UNDO, false);
  ShowMenuButton(BUTTON_QUIT, false);
  ShowMenuButton(BUTTON_NEW_GAME, true);
}

// Inside the start button's click: the film leaves the manager now and is deleted at the end of
// the frame.
void GameApp::StartPlaying() {
  if (!mOpeningDemo) return;
  Discard(mOpeningDemo);
  StartBoard(false);
  mWidgetManager->SetFocus(mBoard);
}

void GameApp::ContinueGame() {
  Discard(mTitleScreen);
  HidePirateHead();
  StartBoard(true);
  // The title's choice does not apply: the game goes on as it was started, and its score is
  // entered under that difficulty. Not SetDifficulty: the file may have restored tutorial mode.
  const int recorded = mBoard->RecordedDifficulty();
  if (recorded >= 1 && recorded <= 3) mDifficulty = recorded;
}

void GameApp::SaveGameInProgress() {
  if (!mBoard || mTutorialMode || mBoard->mState == GAME_OVER || mBoard->mLives < 1 ||
      SavingForbidden())
    return;
  if (mBoard->mState == LEVEL_DONE) {
    // The bonus is paid: the saved game starts on the next level, as the dialog's button would
    // have it, and is not paid again when continued.
    CloseDialog(DIALOG_LEVEL_COMPLETE);
    mQuietLevelStart = true;
    mBoard->StartNextLevel();
    mQuietLevelStart = false;
  }
  FoldGameTime(*mBoard);
  // Refused in the middle of a turn, or the disk would not take it: the player should know.
  if (!mBoard->SaveGame()) std::fprintf(stderr, "saltmere: the game in progress could not be saved\n");
}

void GameApp::GameOver() {
  if (mGameOverScreen) return;
  if (mBoard) FoldGameTime(*mBoard);
  mGameOverScreen = MakeGameOverScreen();
  PlaceOnBoard(mGameOverScreen, false);
  KeepPirateHeadInFront();
  PlayMusicCue(MUSIC_GAME_OVER, true);
}

void GameApp::LevelComplete() {
  if (!mBoard || FindDialog(DIALOG_LEVEL_COMPLETE)) return;
  if (!EnterLevelDone(*mBoard)) return;
  PayLevelBonus(*mBoard, mDifficulty);  // the dialog reads the bonus back from the board
  // The same cue twice, without fade: each stops both songs, so the second restarts the tune in
  // the first's slot.
  PlayMusicCue(MUSIC_LEVEL_WON, false);
  PlayMusicCue(MUSIC_LEVEL_WON, false);
  PlaceDialog(MakeLevelCompleteDialog(), DIALOG_LEVEL_COMPLETE, 193, 50, 425, 380);
}

void GameApp::ShowWarning(WarningKind kind) {
  if (kind < 0 || kind >= WARNING_COUNT || !mWarnNag[kind] || mQuietLevelStart) return;
  PlaceDialog(MakeWarningDialog(kind), DIALOG_WARNING, 220, 70, 370, 380);
}

void GameApp::ShowBonusIntro() {
  if (!mBonusNag || mQuietLevelStart) return;
  PlaceDialog(MakeBonusIntroDialog(), DIALOG_BONUS_INTRO, 190, 20, 431, 380);
}

void GameApp::ShowPirateMap() {
  if (mPirateMap || !mBoard || mQuietLevelStart) return;
  PlaceOnBoard(mPirateMap = MakePirateMap(), false);  // its button, added with it, stays in front
}

void GameApp::ClosePirateMap() {
  if (!mPirateMap) return;
  Discard(mPirateMap);
  if (mBoard) mWidgetManager->BringToFront(mBoard);
}

// Reached from the options, which would stand in front of it: they close as DONE closes them.
void GameApp::ShowHowToPlay() {
  if (mHowToPlay) return;
  if (FindDialog(DIALOG_OPTIONS)) AnswerOptions();
  PlaceOnBoard(mHowToPlay = MakeHowToPlayScreen(), false);  // its buttons stay in front
}

void GameApp::CloseHowToPlay() { Discard(mHowToPlay); }

void GameApp::ShowHighScores() {
  PlaceDialog(MakeHighScoresDialog(), DIALOG_HIGH_SCORES, 211, 50, 368, 428);
}

void GameApp::ShowNameEntry(const std::string& message) {
  PlaceDialog(MakeNameEntryDialog(message), DIALOG_NAME_ENTRY, 250, 32, 316, 316);
}

void GameApp::ShowSubmitScore() {
  GameDialog* dialog = MakeSubmitScoreDialog();
  dialog->mPointerFollower = mSidePanel.get();
  dialog->Resize(175, 53, 440, 385);
  AddDialog(DIALOG_SUBMIT_SCORE, dialog);
}

}  // namespace Saltmere
