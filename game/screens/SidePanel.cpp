/*
 * Draws the side panel from figures fetched from the host on each update. Update counts the shown
 * score toward the board's score, steps the pupils toward the pointer, and compares the new
 * figures with the stored ones to decide on a redraw. Draw paints the backdrop, skull, lives,
 * level, difficulty and score from that stored state. Pointer positions arrive through LookAt or
 * the panel's own mouse moves.
 */
#include "game/screens/SidePanel.h"

#include <algorithm>
#include <string>

#include "framework/graphics/Graphics.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {
namespace {

const int kScreenWidth = 640;
const int kPupilRangeX = 12, kPupilRangeY = 14;
const int kPupilRedrawInterval = 3;
const int kSkullY = 290;
const int kPupilDrawX = 38, kPupilDrawY = 310;
// The lives tray of the backdrop: icons from its left end, squeezed when they would overflow.
const int kLifeX = 24, kLifeY = 116, kLifeSpacing = 28, kLifeTrayRight = 154;
const int kLifeBlinkHalf = 8;  // updates shown, then as many hidden
const Zestral::Rect kDifficultyWindow(20, 211, 134, 13);
const int kLevelX = 89, kLevelBaseline = 344;
const int kScoreX = 85, kScoreBaseline = 97;

// Moves one unit toward the target, or none when equal: Toward(5, 9) is 6.
int Toward(int from, int to) { return from + (to > from) - (to < from); }

bool operator!=(const PanelFigures& a, const PanelFigures& b) {
  return a.hasBoard != b.hasBoard || a.score != b.score || a.lives != b.lives ||
         a.lifeBlinking != b.lifeBlinking || a.level != b.level;
}

}  // namespace

SidePanel::SidePanel(GameResources* resources, SidePanelHost* host)
    : mResources(resources), mHost(host) {}

void SidePanel::ResetScore(int score) {
  mShownScore = score;
  MarkDirty();
}

bool SidePanel::NewestLifeShown() const {
  // With a half of 8, the newest life shows on updates 0-7 of every 16 and hides on 8-15.
  return !mFigures.lifeBlinking || (mUpdateCount / kLifeBlinkHalf) % 2 == 0;
}

void SidePanel::LookAt(int x, int y) {
  mLastMouseX = x;
  mLastMouseY = y;
}

void SidePanel::PointerMoved(int x, int y) {
  LookAt(x, y);
  mHost->SetCursorKind(0);
}

void SidePanel::MouseMove(int x, int y) {
  Widget::MouseMove(x, y);
  // Adding the panel's position turns its local coordinates into the screen coordinates LookAt
  // expects.
  PointerMoved(x + mX, y + mY);
}

void SidePanel::Update() {
  Widget::Update();
  const PanelFigures figures = mHost->GetPanelFigures();
  if (figures.hasBoard) CountScore(figures);
  MovePupils();
  // NoteFigures comes last so that it compares against the figures drawn before this update.
  NoteFigures(figures, mHost->Difficulty());
}

// Counts faster the further behind it is, and in single steps on even updates near the end.
void SidePanel::CountScore(const PanelFigures& figures) {
  const int before = mShownScore;
  const int behind = figures.score - mShownScore;
  // For example, 1600 behind adds 30, 600 behind adds 10 each update, and 30 behind adds 10 on
  // even updates only.
  if (behind >= 150 * SCORE_STEP)
    mShownScore += 3 * SCORE_STEP;
  else if (behind >= 100 * SCORE_STEP)
    mShownScore += 2 * SCORE_STEP;
  else if (behind >= 50 * SCORE_STEP)
    mShownScore += SCORE_STEP;
  else if (mShownScore < figures.score && mUpdateCount % 2 == 0)
    mShownScore += SCORE_STEP;
  // The clamp lands exactly on scores ending in 5: with 1000 shown and 1005 due, 1010 is cut to
  // 1005. It also snaps down at once when the board's score drops.
  if (mShownScore > figures.score) mShownScore = figures.score;
  if (mShownScore != before) MarkDirty();
}

void SidePanel::MovePupils() {
  mPupilTargetX = PUPIL_HOME_X + mLastMouseX * kPupilRangeX / kScreenWidth;
  const double down = mHeight > 0 ? static_cast<double>(mLastMouseY) / mHeight : 0.0;
  // X follows the pointer across the 640-pixel screen, and Y its height within the panel: pointer
  // (320, 240) on a 480-high panel targets (27, 58).
  mPupilTargetY = PUPIL_HOME_Y + static_cast<int>(down * kPupilRangeY);
  const int oldX = mPupilX, oldY = mPupilY;
  mPupilX = Toward(mPupilX, mPupilTargetX);
  mPupilY = Toward(mPupilY, mPupilTargetY);
  const bool moved = mPupilX != oldX || mPupilY != oldY;
  // The pupils step on every update, but a redraw is requested only on every third one.
  if (moved && mUpdateCount % kPupilRedrawInterval == 0) MarkDirty();
}

void SidePanel::NoteFigures(const PanelFigures& figures, int difficulty) {
  // Matches the phase changes of NewestLifeShown, which fall on multiples of kLifeBlinkHalf.
  const bool blinkTurned = figures.lifeBlinking && mUpdateCount % kLifeBlinkHalf == 0;
  if (figures != mFigures || difficulty != mDifficulty || blinkTurned) MarkDirty();
  mFigures = figures;
  mDifficulty = difficulty;
}

void SidePanel::Draw(Zestral::Graphics* g) {
  if (Zestral::Image* backdrop = mResources->GetImage(IMAGE_BACKDROP))
    g->DrawImage(backdrop, 0, 0, Zestral::Rect(0, 0, mWidth, mHeight));
  // White is set once for the level and score texts, which draw in the current colour.
  g->SetColor(Zestral::Color(255, 255, 255));
  DrawSkull(g);
  DrawLives(g);
  if (mFigures.hasBoard && mFigures.level > 0)
    DrawCentredText(g, mResources->GetFont(FONT_MAIN), std::to_string(mFigures.level), kLevelX,
                    kLevelBaseline);
  DrawDifficulty(g);
  DrawCentredText(g, mResources->GetFont(FONT_SCORE), std::to_string(mShownScore), kScoreX,
                  kScoreBaseline);
}

void SidePanel::DrawSkull(Zestral::Graphics* g) {
  if (Zestral::Image* bottom = mResources->GetImage(IMAGE_SKULLBOTTOMLAYER))
    g->DrawImage(bottom, 0, kSkullY);
  if (Zestral::Image* pupil = mResources->GetImage(IMAGE_PUPIL))
    g->DrawImage(pupil, mPupilX + kPupilDrawX, mPupilY + kPupilDrawY);
  if (Zestral::Image* top = mResources->GetImage(IMAGE_SKULLTOPLAYER))
    g->DrawImage(top, 0, kSkullY);
}

void SidePanel::DrawLives(Zestral::Graphics* g) {
  Zestral::Image* icon = mResources->GetImage(IMAGE_EXTRALIFE);
  const int count = mFigures.hasBoard ? mFigures.lives : 0;
  if (!icon || count <= 0) return;
  int spacing = kLifeSpacing;
  if (count > 1)
    spacing = std::min(spacing, (kLifeTrayRight - kLifeX - icon->GetWidth()) / (count - 1));
  // Hiding drops the last, newest icon while the others keep their places.
  const int shown = NewestLifeShown() ? count : count - 1;
  for (int i = 0; i < shown; ++i) g->DrawImage(icon, kLifeX + i * spacing, kLifeY);
}

// The strip's rows read blank, EASY, MEDIUM, HARD; the window shows the current one.
void SidePanel::DrawDifficulty(Zestral::Graphics* g) {
  Zestral::Image* strip = mResources->GetImage(IMAGE_DIFFLEVEL);
  if (!strip) return;
  Zestral::Graphics clipped(*g);
  clipped.ClipRect(kDifficultyWindow.mX, kDifficultyWindow.mY, kDifficultyWindow.mWidth,
                   kDifficultyWindow.mHeight);
  // Raising the strip by one window height per level brings row `difficulty` into the window:
  // difficulty 2 draws it at y 185.
  clipped.DrawImage(strip, kDifficultyWindow.mX,
                    kDifficultyWindow.mY - kDifficultyWindow.mHeight * mDifficulty);
}

}  // namespace Saltmere
