// Every menu button and dialog answer that reaches the application, through one table.
#include <map>

#include "app/GameApp.h"
#include "game/board/Board.h"
#include "game/board/Keys.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/MenuButton.h"
#include "game/screens/NameEntryDialog.h"
#include "game/screens/PirateMap.h"
#include "game/screens/SubmitScoreDialog.h"
#include "game/screens/WarningDialog.h"

namespace Saltmere {

namespace {

bool IsDialogAnswer(int id) {
  return id >= DIALOG_FIRST_BUTTON_BASE && id < DIALOG_SECOND_BUTTON_BASE + 1000;
}

}  // namespace

const std::map<int, GameApp::ButtonHandler>& GameApp::ButtonHandlers() {
  static const std::map<int, ButtonHandler> table = {
      {DialogYes(DIALOG_NEW_GAME), &GameApp::AnswerNewGame},
      {DialogYes(DIALOG_QUIT), &GameApp::AnswerQuit},
      {DialogYes(DIALOG_OPTIONS), &GameApp::AnswerOptions},
      {DialogYes(DIALOG_LEVEL_COMPLETE), &GameApp::AnswerLevelComplete},
      {DialogYes(DIALOG_NAME_ENTRY), &GameApp::AnswerNameEntry},
      {DialogYes(DIALOG_SUBMIT_SCORE), &GameApp::AnswerSubmitScore},
      {DialogYes(DIALOG_BONUS_INTRO), &GameApp::AnswerBonusIntro},
      {DialogYes(DIALOG_WARNING), &GameApp::AnswerWarning},
      {DialogYes(DIALOG_CONTINUE), &GameApp::AnswerContinueYes},
      {DialogNo(DIALOG_CONTINUE), &GameApp::AnswerContinueNo},
      {PirateMap::BUTTON, &GameApp::ClosePirateMap},
      {BUTTON_UNDO, &GameApp::Undo},
      {BUTTON_OPTIONS, &GameApp::ShowOptions},
      {BUTTON_NEW_GAME, &GameApp::ConfirmNewGame},
      {BUTTON_QUIT, &GameApp::ConfirmQuit},
  };
  return table;
}

void GameApp::ButtonPressed(int) { PlaySample(SOUND_CLICK); }

void GameApp::PressMenuButtonsByKey() {
  for (int key : {VKEY_GAMEPAD_B, VKEY_GAMEPAD_MENU}) {
    const bool down = IsKeyDown(key);
    const bool pressed = down && !mMenuKeysHeld[key];
    mMenuKeysHeld[key] = down;
    auto button = mMenuButtons.find(MenuButtonOfKey(key));
    if (!pressed || button == mMenuButtons.end() || !button->second) continue;
    if (button->second->mVisible && !button->second->mDisabled && !KeyboardBlocked())
      ButtonClicked(button->first);
  }
}

void GameApp::ButtonClicked(int id) {
  // An answer to a dialog that has gone (a second click or Enter in the same frame) does nothing.
  const int dialogId = id % 1000;
  if (IsDialogAnswer(id) && !FindDialog(dialogId)) return;
  auto handler = ButtonHandlers().find(id);
  if (handler != ButtonHandlers().end())
    (this->*handler->second)();
  else if (IsDialogAnswer(id))
    CloseDialog(dialogId);
}

void GameApp::AnswerNewGame() {
  CloseDialog(DIALOG_NEW_GAME);
  SaveGameInProgress();
  mTutorialMode = false;
  ShowTitle();
}

void GameApp::AnswerQuit() {
  CloseDialog(DIALOG_QUIT);
  Shutdown();
}

void GameApp::AnswerLevelComplete() {
  CloseDialog(DIALOG_LEVEL_COMPLETE);
  if (!mBoard) return;
  mBoard->StartNextLevel();
  SaveGameInProgress();
}

// OK: the score goes into the table under the name (the game over screen keeps the table).
void GameApp::AnswerNameEntry() {
  auto* dialog = OpenDialog<NameEntryDialog>(DIALOG_NAME_ENTRY);
  if (!dialog) return;
  std::string name = dialog->Name();
  CloseDialog(DIALOG_NAME_ENTRY);
  if (mGameOverScreen) mGameOverScreen->RecordScore(name);
  mLastScoreName = name;
}

// SUBMIT: the score page for the name, opened in the browser.
void GameApp::AnswerSubmitScore() {
  auto* dialog = OpenDialog<SubmitScoreDialog>(DIALOG_SUBMIT_SCORE);
  if (!dialog) return;
  std::string name = dialog->Name();
  CloseDialog(DIALOG_SUBMIT_SCORE);
  if (mGameOverScreen) mGameOverScreen->SubmitScore(name);
  mLastInternetScoreName = name;
}

void GameApp::AnswerBonusIntro() {
  if (auto* dialog = OpenDialog<NagDialog>(DIALOG_BONUS_INTRO)) mBonusNag = !dialog->DoNotShowAgain();
  CloseDialog(DIALOG_BONUS_INTRO);
}

void GameApp::AnswerWarning() {
  auto* dialog = OpenDialog<WarningDialog>(DIALOG_WARNING);
  if (dialog && dialog->Kind() >= 0 && dialog->Kind() < WARNING_COUNT)
    mWarnNag[dialog->Kind()] = !dialog->DoNotShowAgain();
  CloseDialog(DIALOG_WARNING);
}

void GameApp::AnswerContinueYes() {
  CloseDialog(DIALOG_CONTINUE);
  ContinueGame();
}

void GameApp::AnswerContinueNo() {
  CloseDialog(DIALOG_CONTINUE);
  HidePirateHead();
  NewGame();
}

void GameApp::Undo() {
  if (mBoard) mBoard->Undo();
}

}  // namespace Saltmere
