#include "tools/monkey/MonkeyApp.h"

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "game/board/Board.h"
#include "platform/SurfacePixels.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/sim/BoardInvariants.h"

namespace Saltmere {

void MonkeyApp::UpdateFrame() {
  if (!mFault.empty()) return;
  GameApp::UpdateFrame();
  ++mFigures.updates;
  std::string fault = BoardFault();
  if (fault.empty()) fault = ScoreFault();
  if (fault.empty()) fault = mFiles.Check(mFigures.filesWritten);
  if (fault.empty()) fault = PictureFault();
  if (!fault.empty()) Fail(fault);
}

std::string MonkeyApp::BoardFault() {
  if (!mBoard) return "";
  const Board& b = *mBoard;
  if (b.mLevel > mFigures.highestLevel) mFigures.highestLevel = b.mLevel;
  const PanelFigures panel = GetPanelFigures();
  if (panel.score != b.mScore || panel.lives != b.mLives || panel.level != b.mLevel)
    return "the side panel's figures are not the board's";
  if (b.mLives < 0 || b.mScore < 0) return "lives or score below zero";
  return b.PlayerMayAct() ? RestingBoardFault(b) : "";
}

std::string MonkeyApp::ScoreFault() {
  const Board* board = mBoard;
  const int score = board ? board->mScore : 0;
  const size_t undoSize = board ? board->mUndo.size() : 0;
  const bool sameGame = board && board == mLastBoard && mGamesStarted == mLastGamesStarted;
  std::string fault;
  if (sameGame && score < mLastScore && undoSize >= mLastUndoSize)
    fault = "the score fell from " + std::to_string(mLastScore) + " to " +
            std::to_string(score) + " without an undo";
  if (mLastGamesStarted >= 0 && mGamesStarted > mLastGamesStarted) mFigures.games += mGamesStarted - mLastGamesStarted;
  mLastBoard = board;
  mLastScore = score;
  mLastUndoSize = undoSize;
  mLastGamesStarted = mGamesStarted;
  return fault;
}

// Presents send only what the widget manager drew since the last one: once all of that is shown,
// the window must hold the screen image exactly. Looked at now and then: it costs a screen.
std::string MonkeyApp::PictureFault() {
  constexpr int EVERY_UPDATES = 97;
  if (mUpdateNumber % EVERY_UPDATES != 0 || !mUnshownArea.Empty()) return "";
  const Platform::HeadlessBackend* headless = Platform::GetHeadlessBackend();
  // Drawing straight into the full screen's back buffer, the screen image is the picture before
  // last once flipped: nothing to compare.
  const bool backBufferDrawn = !mDDInterface || (!mDDInterface->IsWindowed() && mVideoOnlyBackBuffer);
  if (!headless || backBufferDrawn || !mDDInterface->GetScreenImage()) return "";
  const auto& surface = mDDInterface->GetScreenImage()->GetSurface();
  std::vector<uint32_t> drawn;
  if (!surface || !Platform::ReadSurfacePixels(*surface, drawn)) return "";
  return drawn == headless->Screen() ? "" : "the window does not show the screen as drawn";
}

void MonkeyApp::Fail(const std::string& fault) {
  mFault = "after update " + std::to_string(mUpdateNumber) + ": " + fault;
  RequestClose();
}

}  // namespace Saltmere
