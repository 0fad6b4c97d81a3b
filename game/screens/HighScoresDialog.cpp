/*
 * Shows a read-only copy of the high-score table in a game dialog. The constructor loads the file
 * with today's stamp, GetPreferredHeight makes room for the list, and Draw sets today's entry and
 * the five all-time entries under two ruled headings.
 */
#include "game/screens/HighScoresDialog.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScoreDay.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

namespace {

const Zestral::Color HEADINGS(255, 255, 0);
const Zestral::Color ENTRIES(255, 0, 0);
constexpr int RULE_HALF_WIDTH = 40;
constexpr int FIRST_ALL_TIME = 180;
constexpr int ALL_TIME_STEP = 17;
constexpr int CONTENT_BOTTOM = 258;  // below the fifth entry

std::string EntryText(const HighScoreEntry& entry) {
  return entry.name + " " + std::to_string(entry.score);
}

}  // namespace

HighScoresDialog::HighScoresDialog(GameResources* resources)
    : GameDialog(resources, DIALOG_HIGH_SCORES, true, "HIGH SCORES", "", "DONE",
                 Zestral::BUTTONS_FOOTER) {
  SetButtonImage(IMAGE_OPTIONSBUTTON);
  ApplyGameStyle();
  SetButtonFont(resources->GetFont(FONT_SMALL_SERIF));
  SetHeaderFont(resources->GetFont(FONT_LARGE_SERIF));
  mTable.Load(TodayStamp());
}

int HighScoresDialog::GetPreferredHeight(int width) {
  // Takes the taller of the base dialog's height and the height that reaches below the fifth
  // entry.
  return std::max(GameDialog::GetPreferredHeight(width), HeightBelow(CONTENT_BOTTOM));
}

void HighScoresDialog::Draw(Zestral::Graphics* g) {
  GameDialog::Draw(g);
  Zestral::Font* font = mResources->GetFont(FONT_SMALL_SERIF);
  const int centre = mWidth / 2;
  auto heading = [&](const char* text, int baseline) {
    DrawCentred(g, font, text, centre, baseline, HEADINGS);
    g->SetColor(HEADINGS);
    // Draws an 80-pixel rule centred under the heading, 3 pixels below its baseline.
    g->FillRect(centre - RULE_HALF_WIDTH, baseline + 3, 2 * RULE_HALF_WIDTH, 1);
  };
  heading("TODAY'S", 96);
  // A score below 1 shows as empty, which matches the score-0 default for today.
  DrawCentred(g, font, mTable.mToday.score < 1 ? "- Empty -" : EntryText(mTable.mToday), centre,
              121, ENTRIES);
  heading("ALL TIME", 155);
  // The baselines run 180, 197, 214, 231 and 248, and CONTENT_BOTTOM clears the last one by 10.
  for (int i = 0; i < HighScoreTable::ALL_TIME_COUNT; ++i)
    DrawCentred(g, font, EntryText(mTable.mAllTime[i]), centre, FIRST_ALL_TIME + ALL_TIME_STEP * i,
                ENTRIES);
}

}  // namespace Saltmere
