// Every menu button and dialog answer that reaches the application, through one table.
#include <map>

#include "app/GameApp.h"
#include "game/board/Board.h"

namespace Saltmere {

namespace {

// Dialog answers fill one id range from the first button base to 999 past the second base. Their
// low three digits name the dialog.
bool IsDialogAnswer(int id) {
  return id >= DIALOG_FIRST_BUTTON_BASE && id < DIALOG_SECOND_BUTTON_BASE + 1000;
}

}  // namespace

const std::map<int, GameApp::ButtonHandler>& GameApp::ButtonHandlers() {
  // Built once on first use and shared by every call.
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
      {BUTTON_UNDO, &GameApp::Undo},
      {BUTTON_OPTIONS, &GameApp::ShowOptions},
      {BUTTON_NEW_GAME, &GameApp::ConfirmNewGame},
      {BUTTON_QUIT, &GameApp::ConfirmQuit},
  };
  return table;
}

// Every press of any button clicks, whatever it will do.
void GameApp::ButtonPressed(int) { PlaySample(SOUND_CLICK); }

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
  // The game is saved before ShowTitle discards the board. Tutorial mode is turned off first, so
  // the title is shown as for a normal game.
  CloseDialog(DIALOG_NEW_GAME);
  SaveGameInProgress();
  mTutorialMode = false;
  ShowTitle();
}

void GameApp::AnswerQuit() {
  CloseDialog(DIALOG_QUIT);
  // Shutdown saves the game in progress before the base class closes.
  Shutdown();
}

void GameApp::AnswerLevelComplete() {
  CloseDialog(DIALOG_LEVEL_COMPLETE);
  if (!mBoard) return;
  // Starting the next level before saving makes the saved game begin on that level.
  mBoard->StartNextLevel();
  SaveGameInProgress();
}

void GameApp::AnswerNameEntry() {
  // The typed name is read before the dialog that holds it is closed.
  std::string name = DialogEditText(DIALOG_NAME_ENTRY);
  RecordScore(name);
  mLastScoreName = name;
  CloseDialog(DIALOG_NAME_ENTRY);
}

void GameApp::AnswerSubmitScore() {
  HideSubmitOffer();
  std::string name = DialogEditText(DIALOG_SUBMIT_SCORE);
  WriteScoreUploadPage(name);
  mLastInternetScoreName = name;
  CloseDialog(DIALOG_SUBMIT_SCORE);
}

void GameApp::AnswerBonusIntro() {
  // A ticked box turns this reminder off from now on.
  mBonusNag = !DialogCheckBoxChecked(DIALOG_BONUS_INTRO);
  CloseDialog(DIALOG_BONUS_INTRO);
}

void GameApp::AnswerWarning() {
  int kind = WarningDialogKind();
  // An out-of-range kind changes no setting but still closes the dialog.
  if (kind >= 0 && kind < WARNING_COUNT) mWarnNag[kind] = !DialogCheckBoxChecked(DIALOG_WARNING);
  CloseDialog(DIALOG_WARNING);
}

void GameApp::AnswerContinueYes() {
  CloseDialog(DIALOG_CONTINUE);
  ContinueGame();
}

void GameApp::AnswerContinueNo() {
  CloseDialog(DIALOG_CONTINUE);
  // Declining starts a new game without the pirate head.
  HidePirateHead();
  NewGame();
}

void GameApp::Undo() {
  if (mBoard) mBoard->Undo();
}

}  // namespace Saltmere
