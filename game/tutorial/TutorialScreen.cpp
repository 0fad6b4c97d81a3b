/*
 * Draws the tutorial's box over the board and manages the button that ends the tutorial. Draw
 * reads the board's current step and state each frame. StepAdvanced, at the last step, makes the
 * button and puts it into the board's widget manager with focus. ButtonClicked hands the start of
 * a game to the board's host. The button is owned here; RemoveStartButton only detaches it from
 * its manager.
 */
#include "game/tutorial/TutorialScreen.h"

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/board/TutorialSteps.h"
#include "game/tutorial/TutorialTexts.h"

namespace Saltmere {

namespace {

using Zestral::Color;

constexpr int BOX_HEIGHT = 84;
constexpr int LINE_X = 12;
// Three baselines 21 pixels apart, inside the 84-pixel box.
constexpr int LINE_BASELINES[TUTORIAL_LINES] = {22, 43, 64};

}  // namespace

TutorialScreen::TutorialScreen(Board& board) : mBoard(board) {}

TutorialScreen::~TutorialScreen() { RemoveStartButton(); }

void TutorialScreen::Draw(Zestral::Graphics* g) {
  if (!mResources) return;
  const int step = mBoard.mTutorialStep;
  if (Zestral::Image* frame = mResources->GetImage(IMAGE_DIALOGWOOD))
    g->DrawFramedBox(Zestral::Rect(0, 0, mBoard.mWidth - 4, BOX_HEIGHT), frame);
  if (Zestral::Font* font = mResources->GetFont(FONT_TUTORIAL)) {
    g->SetFont(font);
    g->SetColor(Color(255, 255, 0));
    for (int line = 0; line < TUTORIAL_LINES; ++line)
      g->DrawString(TutorialLine(step, line), LINE_X, LINE_BASELINES[line]);
  }
  if (TutorialWaitsForNext(step)) {
    if (Zestral::Image* next = mResources->GetImage(IMAGE_NEXT))
      g->DrawImage(next, 8 * CELL_PIXELS + 2, 2 * CELL_PIXELS + 4);
  }
  if (mBoard.mState == IDLE) DrawHint(g);
}

void TutorialScreen::DrawHint(Zestral::Graphics* /*g*/) {}

void TutorialScreen::StepAdvanced() {
  // Calls before the last step do nothing.
  if (mBoard.mTutorialStep != TUTORIAL_LAST_STEP) return;
  if (!mStartButton) MakeStartButton();
  Zestral::WidgetManager* manager = mBoard.mWidgetManager;
  // The HasWidget check keeps a repeated call at the last step from adding the button twice.
  if (manager && !manager->HasWidget(mStartButton.get())) {
    manager->AddWidget(mStartButton.get());
    manager->SetFocus(mStartButton.get());
  }
}

void TutorialScreen::MakeStartButton() {
  Zestral::Image* face = mResources ? mResources->GetImage(IMAGE_DBUTTONWOOD) : nullptr;
  mStartButton = std::make_unique<Zestral::DialogButton>(face, START_BUTTON_ID, this);
  Zestral::DialogButton& b = *mStartButton;
  // Placed and sized relative to the board: 55 in from the left, 83 up from the bottom, 122
  // narrower than the board, 34 tall.
  b.Resize(mBoard.mX + 55, mBoard.mY + mBoard.mHeight - 83, mBoard.mWidth - 122, 34);
  if (mResources) b.SetFont(mResources->GetFont(FONT_SMALL_SERIF));
  b.mLabel = "Click here to start playing!";
  // Both colour slots get the same yellow.
  b.SetColor(0, Color(255, 228, 55));
  b.SetColor(1, Color(255, 228, 55));
}

// The button only leaves the screen here; it is deleted with the board, because this may run
// inside its own click (the start of a game takes the board away).
void TutorialScreen::RemoveStartButton() {
  if (!mStartButton) return;
  // The button's own manager is used; when it was never added, that is null and nothing happens.
  if (Zestral::WidgetManager* manager = mStartButton->mWidgetManager)
    manager->RemoveWidget(mStartButton.get());
}

void TutorialScreen::ButtonClicked(int id) {
  if (id != START_BUTTON_ID) return;
  // The application takes the board away in StartGame; nothing here may touch it afterwards.
  BoardHost* host = mBoard.mHost;
  host->SetDifficulty(1);
  host->StartGame();
}

}  // namespace Saltmere
