// What the board and the screens ask of the application, and the cursor.
#include "app/GameApp.h"
#include "app/JournalPlayer.h"
#include "app/JournalRecorder.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/screens/PirateHead.h"
#include "game/screens/SidePanel.h"
#include "platform/Backend.h"

namespace Saltmere {

bool GameApp::KeyboardBlocked() const {
  return !mDialogMap.empty() || mOpeningDemo || mPirateMap;
}

void GameApp::GameStarted() {
  ++mGamesStarted;
  mWelcomeGreeting = false;
}

void GameApp::PointerMovedOverBoard(int screenX, int screenY) {
  if (mSidePanel) mSidePanel->LookAt(screenX, screenY);
}

void GameApp::ScoreChanged(int score) {
  if (mSidePanel) mSidePanel->ResetScore(score);
}

PanelFigures GameApp::GetPanelFigures() {
  PanelFigures figures;
  if (!mBoard) return figures;
  figures.hasBoard = true;
  figures.score = mBoard->mScore;
  figures.lives = mBoard->mLives;
  figures.lifeBlinking = mBoard->mExtraLifeTimer > 0;
  figures.level = mBoard->mLevel;
  return figures;
}

void GameApp::ShowPirateHead() {
  mHeadShown = true;
  if (!mPirateHead) return;
  mPirateHead->mFadeTarget = 1;
  mPirateHead->SetVisible(true);
  KeepPirateHeadInFront();
}

void GameApp::KeepPirateHeadInFront() {
  if (mPirateHead) mWidgetManager->BringToFront(mPirateHead.get());
}

bool GameApp::PirateHeadInView() const { return mPirateHead && mPirateHead->mAlpha >= 1.0; }

int GameApp::HeadFadeTarget() const { return mPirateHead ? mPirateHead->mFadeTarget : 0; }

void GameApp::SetHeadFadeTarget(int target) {
  if (mPirateHead) mPirateHead->mFadeTarget = target;
}

double GameApp::HeadAlpha() const { return mPirateHead ? mPirateHead->mAlpha : 0.0; }

void GameApp::Talk(TalkId id) {
  if (mPirateHead) mPirateHead->Talk(id);
}

// A replay sees loading complete at the update the recording did, never sooner; until then its
// bar fills evenly, so that it does not show how fast this machine loads.
double GameApp::LoadingProgress() {
  if (mPlayer && mUpdateNumber < mPlayer->LoadedUpdate())
    return static_cast<double>(mUpdateNumber) / mPlayer->LoadedUpdate();
  return ZestralApp::LoadingProgress();
}

bool GameApp::LoadingThreadDone() {
  if (mPlayer && mUpdateNumber < mPlayer->LoadedUpdate()) return false;
  return mLoadingThreadCompleted;
}

void GameApp::PlayLinkOffered() {
  if (!mRecorder) return;
  JournalEntry entry;
  entry.update = mUpdateNumber;
  entry.kind = JournalEntry::LOADED;
  mRecorder->Write(entry);
}

// The framework's cursors, and the game's shovel, which has no system cursor and is always
// drawn by the widget manager.
void GameApp::UpdateCursor() {
  if (!mWidgetManager) return;
  if (mMouseIn && mCursorNum == CURSOR_SHOVEL) {
    mWidgetManager->SetCursorImage(GetImage(IMAGE_CURSORSHOVEL));
    ShowSystemCursor(false);
    return;
  }
  ZestralApp::UpdateCursor();
}

}  // namespace Saltmere
