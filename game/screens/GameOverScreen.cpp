/*
 * Shows the game's final statistics on a panel that slides down, with two links placed as separate
 * widgets. Update moves the slide and places the links. The step that completes the slide checks
 * for a new high score and asks the host for a name. Saving, submitting and navigation go through
 * the score store and the host, and failures are reported to the player.
 */
#include "game/screens/GameOverScreen.h"

#include <algorithm>
#include <cstdio>

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/RankTable.h"
#include "game/screens/ScoreUploadPage.h"
#include "game/screens/ScreenText.h"
#include "game/screens/WoodButton.h"

namespace Saltmere {

namespace {

constexpr int PANEL_MARGIN = 20;
constexpr int LINK_WIDTH = 370;
constexpr int LINK_HEIGHT = 30;
constexpr int SUBMIT_LINK_Y = 356;
constexpr int NEW_GAME_LINK_Y = 388;
const Zestral::Color LINK_LABEL_AGAIN(224, 183, 40);
constexpr int ANIMATION_PERIOD = 10;

// The statistics block.
constexpr int TITLE_Y = 40;  // the "gameover" picture's top
constexpr int ROW_LEFT = 56;
constexpr int ROW_WIDTH = 355;
constexpr int ROW_VALUE_INSET = 16;
constexpr int FIRST_ROW = 190;
constexpr int ROW_STEP = 22;
constexpr int RANK_Y = 294;
constexpr int TODAY_Y = 324;
constexpr int OUTLINE = 2;
const Zestral::Color STATISTICS(207, 184, 0);

}  // namespace

// Both links are owned here but added to the manager only when the screen is attached.
GameOverScreen::GameOverScreen(GameResources* resources, GameOverHost* host, FinalTally tally)
    : mResources(resources),
      mHost(host),
      mTally(std::move(tally)),
      mScores(mTally.score),
      mSubmitLink(
          MakeWoodButton(resources, SUBMIT_LINK, "Submit to Internet High Score List", this)),
      mNewGameLink(
          MakeWoodButton(resources, NEW_GAME_LINK, "Click Here to Start a New Game!", this)) {}

GameOverScreen::~GameOverScreen() = default;

void GameOverScreen::AttachedToManager(Zestral::WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  manager->AddWidget(mSubmitLink.get());
  manager->AddWidget(mNewGameLink.get());
}

void GameOverScreen::DetachedFromManager(Zestral::WidgetManager* manager) {
  manager->RemoveWidget(mSubmitLink.get());
  manager->RemoveWidget(mNewGameLink.get());
  std::string failure;
  // Leaving the screen saves a score not yet saved; a failure is shown through the host.
  mScores.SaveIfUnsaved(failure);
  Tell(failure);
  Widget::DetachedFromManager(manager);
}

void GameOverScreen::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  PlaceLinks();
}

// A link shows as much of itself as the sliding panel has uncovered, so it cannot be clicked
// before it is seen.
void GameOverScreen::PlaceLinks() {
  // For example, with mSlide 370 the submit link is 14 pixels high and the new game link 0, so
  // neither can be clicked below the uncovered part.
  const int x = mX + mWidth / 2 - LINK_WIDTH / 2;
  for (auto [link, top] : {std::pair{mSubmitLink.get(), SUBMIT_LINK_Y},
                           std::pair{mNewGameLink.get(), NEW_GAME_LINK_Y}})
    link->Resize(x, mY + top, LINK_WIDTH, std::clamp(mSlide - top, 0, LINK_HEIGHT));
}

void GameOverScreen::Update() {
  Widget::Update();
  // The countdown runs only while positive. Reaching zero re-enables the submit link once.
  if (mSubmitCountdown > 0 && --mSubmitCountdown == 0) {
    mSubmitLink->SetDisabled(false);
    mSubmitLink->SetColor(0, LINK_LABEL_AGAIN);  // comes back in the darker gold
  }
  if (mSlide < mHeight) Slide();
  // The screen is redrawn every tenth update even when nothing slides.
  if (++mAnimationCounter % ANIMATION_PERIOD == 0) MarkDirty();
}

void GameOverScreen::Slide() {
  // The last step is clamped to the height. Because Update calls Slide only while mSlide is below
  // mHeight, the new score check runs on the single step that reaches it.
  mSlide = std::min(mSlide + SLIDE_STEP, mHeight);
  PlaceLinks();
  MarkDirty();
  if (mSlide == mHeight) CheckNewScore();
}

void GameOverScreen::CheckNewScore() {
  // An empty message means the score earns no place, and no name is asked for.
  const std::string message = mScores.CheckNewScore();
  if (!message.empty()) mHost->ShowNameEntry(message);
}

int GameOverScreen::RecordScore(const std::string& name) {
  std::string failure;
  const int place = mScores.RecordScore(name, failure);
  Tell(failure);
  return place;
}

void GameOverScreen::Tell(const std::string& failure) {
  if (!failure.empty()) mHost->ShowFatalMessage(failure);
}

void GameOverScreen::DisableSubmit() {
  // The link stays disabled for SUBMIT_PAUSE updates, after which Update brings it back.
  mSubmitCountdown = SUBMIT_PAUSE;
  mSubmitLink->SetDisabled(true);
}

void GameOverScreen::SubmitScore(const std::string& name) {
  DisableSubmit();
  // The page is written first. Only when writing succeeds is its path opened; otherwise its error
  // is shown.
  const ScorePageResult page = WriteScoreUploadPage(name, mTally.recording, mHost->GamesStarted());
  if (page.error.empty())
    mHost->OpenURL(page.path);
  else
    mHost->ShowFatalMessage(page.error);
}

void GameOverScreen::ButtonClicked(int id) {
  if (id == SUBMIT_LINK) mHost->ShowSubmitScore();
  if (id == NEW_GAME_LINK) mHost->ShowTitle();
}

void GameOverScreen::Draw(Zestral::Graphics* g) {
  // For example, height 480 and mSlide 240 give top -240, so everything is drawn 240 pixels higher
  // until the slide is complete.
  const int top = mSlide - mHeight;  // the panel comes down from above
  if (Zestral::Image* frame = mResources->GetImage(IMAGE_DIALOG))
    g->DrawFramedBox(Zestral::Rect(PANEL_MARGIN, top + PANEL_MARGIN, mWidth - 2 * PANEL_MARGIN,
                                   mHeight - 2 * PANEL_MARGIN),
                     frame);
  if (Zestral::Image* title = mResources->GetImage(IMAGE_GAMEOVER))
    g->DrawImage(title, (mWidth - title->GetWidth()) / 2, top + TITLE_Y);
  DrawStatistics(g, top);
}

void GameOverScreen::DrawStatistics(Zestral::Graphics* g, int top) {
  Zestral::Font* font = mResources->GetFont(FONT_MEDIUM);
  if (!font) return;
  char time[16];
  // The minutes are padded to two places and the seconds zero-filled: 125 seconds prints " 2:05".
  std::snprintf(time, sizeof time, "%2d:%02d", mTally.seconds / 60, mTally.seconds % 60);
  const std::pair<const char*, std::string> rows[] = {
      {"Final Score", std::to_string(mTally.score)},
      {"Pirates Sunk", std::to_string(mTally.piratesSunk)},
      {"Treasures Found", std::to_string(mTally.treasuresFound)},
      {"Total Game Time", time},
  };
  int y = top + FIRST_ROW;
  for (const auto& [label, value] : rows) {
    DrawOutlined(g, font, label, ROW_LEFT, y, STATISTICS, OUTLINE);
    // Values are right-aligned to x 56 + 355 - 16 = 395.
    DrawOutlined(g, font, value, ROW_LEFT + ROW_WIDTH - ROW_VALUE_INSET - font->StringWidth(value),
                 y, STATISTICS, OUTLINE);
    y += ROW_STEP;
  }
  const auto centred = [&](const std::string& text, int baseline) {
    DrawOutlined(g, font, text, (mWidth - font->StringWidth(text)) / 2, top + baseline, STATISTICS,
                 OUTLINE);
  };
  centred(std::string("Rank: ") + RankTitle(RankOf(mTally.score)), RANK_Y);
  const int today = Table().mToday.score;
  centred("Today's", TODAY_Y);
  // A today's score of 0 is shown as N/A instead of a number.
  centred("Top Score: " + (today == 0 ? std::string("N/A") : std::to_string(today)),
          TODAY_Y + ROW_STEP);
}

}  // namespace Saltmere
