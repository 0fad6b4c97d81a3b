// The game's dialogs: the factory the framework asks, their places, and the questions the menu
// buttons and the title ask.
#include "app/GameApp.h"
#include "game/board/Board.h"
#include "game/screens/GameDialog.h"
#include "game/screens/SidePanel.h"

namespace Saltmere {

Zestral::Dialog* GameApp::MakeDialog(int id, bool modal, const std::string& header,
                                     const std::string& lines, const std::string& footer,
                                     int buttonMode) {
  // Every framework-built dialog gets the game style and a fixed place: x 237, y 50, 316 wide. Its
  // height is what it prefers at that width.
  auto* dialog = new GameDialog(this, id, modal, header, lines, footer, buttonMode);
  dialog->ApplyGameStyle();
  // Pointer movement over the dialog is handed on to the side panel.
  dialog->mPointerFollower = mSidePanel.get();
  dialog->Resize(237, 50, 316, dialog->GetPreferredHeight(316));
  return dialog;
}

void GameApp::PlaceDialog(GameDialog* dialog, int id, int x, int y, int width, int heightWidth) {
  dialog->mPointerFollower = mSidePanel.get();
  // The height is measured at heightWidth, which may differ from the width given.
  dialog->Resize(x, y, width, dialog->GetPreferredHeight(heightWidth));
  AddDialog(id, dialog);
}

void GameApp::ConfirmNewGame() {
  // With no game going, or one already lost, there is nothing to confirm: the title comes straight
  // up.
  if (!mBoard || mBoard->mState == GAME_OVER) {
    mTutorialMode = false;
    ShowTitle();
    return;
  }
  // A Yes comes back through ButtonClicked as DialogYes(DIALOG_NEW_GAME), which AnswerNewGame
  // handles.
  ShowDialog(DIALOG_NEW_GAME, true, "New Game", "Are you sure you want to end\nthe current game?",
             "", Zestral::BUTTONS_YES_NO);
}

void GameApp::ConfirmQuit() {
  ShowDialog(DIALOG_QUIT, true, "Quit", "Are you sure you want to\nquit the game?", "",
             Zestral::BUTTONS_YES_NO);
}

void GameApp::AskContinue() {
  // Yes continues the saved game and No starts a new one, through AnswerContinueYes and
  // AnswerContinueNo.
  ShowDialog(DIALOG_CONTINUE, true, "Continue?",
             "Do you want to continue your last game? Your position was saved when you quit. If "
             "you do not continue now, that game will be lost.",
             "", Zestral::BUTTONS_YES_NO);
}

}  // namespace Saltmere
