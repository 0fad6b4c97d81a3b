// The end of a game and the screens around it, played headless from journals: the game over
// screen, the name entry, the high scores, the score page, how to play and the warnings.
#include "framework/widgets/ButtonWidget.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/HighScoresDialog.h"
#include "game/screens/NameEntryDialog.h"
#include "game/screens/PirateMap.h"
#include "platform/VirtualKeys.h"
#include "tests/app/GameAppFixture.h"

namespace Saltmere::testing {

namespace {

// The game over screen has slid in and asked for the name by then.
constexpr int SLID_IN = 100;

// Typed characters, one an update from `update` on.
void Type(JournalText& journal, int update, const std::string& text) {
  for (char c : text) journal.Line(update++, "char " + std::to_string(static_cast<unsigned char>(c)));
}

bool TableHas(const HighScoreTable& table, const std::string& name, int score) {
  for (const HighScoreEntry& entry : table.mAllTime)
    if (entry.name == name && entry.score == score) return true;
  return false;
}

}  // namespace

// A lost game from its last ship to the title: the name typed and entered, the new entry in the
// high scores from the options, the score page written and handed to the browser, and the
// new-game link back to the title.
TEST_F(GameAppTest, ALostGameThroughTheNameTheHighScoresAndTheScorePage) {
  const int lost = GAME_READY, named = lost + SLID_IN, seen = named + 40, sent = seen + 60,
            back = sent + 40;
  JournalText journal;
  journal.ToGame(2);
  Type(journal, named, "Ann");
  journal.Key(named + 5, Platform::VK_RETURN)
      .Click(seen, MENU_OPTIONS)
      .Click(seen + 10, OPTIONS_HIGH_SCORES)
      .Click(seen + 30, HIGH_SCORES_DONE)
      .Click(seen + 40, OPTIONS_DONE)
      .Click(sent, SUBMIT_LINK);
  Type(journal, sent + 10, "Ann");
  journal.Click(sent + 20, SUBMIT_SCORE_SUBMIT).Click(back, NEW_GAME_LINK).Line(back + 20, "end");
  FlowApp& a = Make(journal);
  const int score = 987654;
  a.After(lost, [&] {
    a.mBoard->mScore = score;
    LoseTheGame(a);
    ASSERT_NE(a.mGameOverScreen, nullptr);
    EXPECT_EQ(a.Dialog(DIALOG_NAME_ENTRY), nullptr) << "the name is asked once the screen is in";
  });
  a.After(named - 1, [&] {
    auto* entry = dynamic_cast<NameEntryDialog*>(a.Dialog(DIALOG_NAME_ENTRY));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), "");
  });
  a.After(named + 10, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_NAME_ENTRY), nullptr);
    EXPECT_EQ(a.mLastScoreName, "Ann");
    EXPECT_TRUE(TableHas(a.mGameOverScreen->Table(), "Ann", score));
  });
  a.After(seen + 20, [&] {
    auto* scores = dynamic_cast<HighScoresDialog*>(a.Dialog(DIALOG_HIGH_SCORES));
    ASSERT_NE(scores, nullptr);
    EXPECT_TRUE(TableHas(scores->Table(), "Ann", score)) << "read back from the file";
  });
  a.After(sent + 5, [&] {
    EXPECT_NE(a.Dialog(DIALOG_SUBMIT_SCORE), nullptr);
    EXPECT_EQ(a.Dialog(DIALOG_HIGH_SCORES), nullptr);
  });
  a.After(sent + 30, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_SUBMIT_SCORE), nullptr);
    EXPECT_EQ(a.mLastInternetScoreName, "Ann");
    const std::string page = dir + "/user/score" + std::to_string(a.mGamesStarted % 100) + ".html";
    EXPECT_TRUE(std::filesystem::exists(page));
    ASSERT_EQ(headless->OpenedUrls().size(), 1u);
    EXPECT_NE(headless->OpenedUrls()[0].find(page), std::string::npos);
  });
  a.After(back + 10, [&] {
    EXPECT_EQ(a.mGameOverScreen, nullptr);
    EXPECT_EQ(a.mBoard, nullptr);
    EXPECT_NE(a.mTitleScreen, nullptr);
  });
  Run();
  EXPECT_FALSE(SavedGameExists());
  std::string name;
  EXPECT_TRUE(Stored().GetString("LastScoreName", name));
  EXPECT_EQ(name, "Ann");
}

// With no board the high scores show the file's table all the same.
TEST_F(GameAppTest, TheHighScoresFromTheTitle) {
  FlowApp& a = Make(JournalText()
                        .ToTitle()
                        .Click(TITLE_READY, MENU_OPTIONS)
                        .Click(TITLE_READY + 10, OPTIONS_HIGH_SCORES)
                        .Line(TITLE_READY + 30, "end"));
  a.After(TITLE_READY + 20, [&] {
    EXPECT_EQ(a.mBoard, nullptr);
    auto* scores = dynamic_cast<HighScoresDialog*>(a.Dialog(DIALOG_HIGH_SCORES));
    ASSERT_NE(scores, nullptr);
    EXPECT_GT(scores->Table().mAllTime[0].score, 0) << "the default table";
  });
  Run();
}

// How to play from the options over a game: the options close, the head is not drawn while it
// shows; "Return to Game" goes back to the board, "Play the Tutorial" saves the game first.
TEST_F(GameAppTest, HowToPlayFromTheOptions) {
  const int help = GAME_READY, back = help + 40, tutorial = back + 40;
  FlowApp& a = Make(JournalText()
                        .ToGame(2)
                        .Click(help, MENU_OPTIONS)
                        .Click(help + 10, OPTIONS_HELP)
                        .Click(back, RETURN_TO_GAME)
                        .Click(back + 10, MENU_OPTIONS)
                        .Click(back + 20, OPTIONS_HELP)
                        .Click(tutorial, PLAY_THE_TUTORIAL)
                        .Line(tutorial + 20, "end"));
  a.After(help + 20, [&] {
    EXPECT_NE(a.mHowToPlay, nullptr);
    EXPECT_EQ(a.Dialog(DIALOG_OPTIONS), nullptr);
    EXPECT_TRUE(a.HowToPlayShowing());
    EXPECT_FALSE(SavedGameExists());
  });
  a.After(back + 5, [&] {
    EXPECT_EQ(a.mHowToPlay, nullptr);
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_FALSE(a.mTutorialMode);
  });
  a.After(tutorial + 10, [&] {
    EXPECT_EQ(a.mHowToPlay, nullptr);
    EXPECT_TRUE(SavedGameExists()) << "the game in progress is kept";
    EXPECT_TRUE(a.mTutorialMode);
    EXPECT_NE(a.Dialog(DIALOG_CONTINUE), nullptr) << "a saved game asks first, as from the title";
  });
  Run();
}

// The box ticked on a warning: the kind is never warned of again, in this run or the next.
TEST_F(GameAppTest, ATickedWarningIsNeverShownAgain) {
  const int won = GAME_READY, next = won + 10, ready = next + 20;
  JournalText journal;
  journal.ToGame(3)
      .Click(next, LEVEL_COMPLETE_NEXT)
      .Click(ready, WARNING_NEVER_AGAIN)
      .Click(ready + 10, WARNING_READY)
      .Line(ready + 30, "end");
  auto winTheLevel = [&](FlowApp& a) {
    a.After(won, [&a] {
      a.mBoard->mEnemies.clear();
      a.LevelComplete();
    });
  };
  FlowApp& first = Make(journal);
  winTheLevel(first);
  first.After(next + 10, [&] { EXPECT_NE(first.Dialog(DIALOG_WARNING), nullptr); });
  first.After(ready + 20, [&] {
    EXPECT_EQ(first.Dialog(DIALOG_WARNING), nullptr);
    EXPECT_FALSE(first.mWarnNag[WARNING_WHIRLPOOLS]);
    first.ShowWarning(WARNING_WHIRLPOOLS);
    EXPECT_EQ(first.Dialog(DIALOG_WARNING), nullptr) << "not again in this run";
  });
  Run();
  int32_t flag = -1;
  EXPECT_TRUE(Stored().GetInt("WarnWhirlNag", flag));
  EXPECT_EQ(flag, 0);

  Board::DeleteSavedGame();
  FlowApp& second = Make(JournalText().ToGame(3).Line(next + 20, "end"));
  winTheLevel(second);
  second.After(won + 1, [&] { second.ButtonClicked(DialogYes(DIALOG_LEVEL_COMPLETE)); });
  second.After(next + 10, [&] {
    ASSERT_NE(second.mBoard, nullptr);
    EXPECT_EQ(second.mBoard->mLevel, 2);
    EXPECT_EQ(second.Dialog(DIALOG_WARNING), nullptr) << "nor in the next";
  });
  Run();
}

// The voyage map stands over the board until its button, which hands the board back the front.
TEST_F(GameAppTest, ThePirateMapLeavesOnItsButton) {
  FlowApp& a = Make(JournalText().ToGame(2).Line(GAME_READY + 20, "end"));
  a.After(GAME_READY, [&] {
    a.ShowPirateMap();
    ASSERT_NE(a.mPirateMap, nullptr);
    EXPECT_TRUE(a.KeyboardBlocked());
    Zestral::Widget* button = nullptr;
    for (Zestral::Widget* w : a.mWidgetManager->mWidgets)
      if (auto* b = dynamic_cast<Zestral::ButtonWidget*>(w); b && b->mId == PirateMap::BUTTON) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(button->mX + 5, button->mY + 5), button)
        << "the map's button is in front of the map";
    a.ButtonClicked(PirateMap::BUTTON);
    EXPECT_EQ(a.mPirateMap, nullptr);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(400, 240), a.mBoard);
  });
  Run();
}

}  // namespace Saltmere::testing
