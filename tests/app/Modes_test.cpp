// The opening demonstration, the tutorial and Treasure Island in the real game, played headless
// from journals as a player would click them.
#include <algorithm>

#include "framework/widgets/DialogButton.h"
#include "game/screens/SidePanel.h"
#include "game/tutorial/OpeningDemo.h"
#include "game/tutorial/TutorialScreen.h"
#include "tests/app/GameAppFixture.h"

namespace Saltmere::testing {

namespace {

void ExpectMenu(FlowApp& a, bool undo, bool newGame, bool quit) {
  EXPECT_EQ(a.ButtonShown(BUTTON_UNDO), undo);
  EXPECT_EQ(a.ButtonShown(BUTTON_NEW_GAME), newGame);
  EXPECT_EQ(a.ButtonShown(BUTTON_QUIT), quit);
  EXPECT_TRUE(a.ButtonShown(BUTTON_OPTIONS));
}

// Puts the chest, or a grave, under the undug spot (c, r); the chest keeps one place on the island.
void Bury(Board& b, int c, int r, bool chest) {
  std::array<int, 81>& grid = b.mTreasureGrid;
  const int spot = 9 * c + r, oldChest = 9 * b.mTreasureX + b.mTreasureY;
  if (chest) {
    std::swap(grid[spot], grid[oldChest]);
    b.mTreasureX = c;
    b.mTreasureY = r;
    return;
  }
  if (spot == oldChest) {
    const int free = static_cast<int>(std::find(grid.begin(), grid.end(), -1) - grid.begin());
    grid[free] = -2;
    b.mTreasureX = free / 9;
    b.mTreasureY = free % 9;
  }
  grid[spot] = -3;
}

Zestral::DialogButton* TutorialStartButton(Board& board) {
  auto* overlay = dynamic_cast<TutorialScreen*>(board.mTutorialOverlay.get());
  return overlay ? overlay->StartButton() : nullptr;
}

}  // namespace

// NEW GAME on the easiest difficulty shows the film; clicks beside its button do nothing and
// the button starts the game in its place.
TEST_F(GameAppTest, OnTheEasiestDifficultyTheOpeningDemonstrationComesFirst) {
  const int stray = DEMO_SHOWN, start = DEMO_SHOWN + 100;
  FlowApp& a = Make(JournalText()
                        .ToNewGame(1)
                        .Click(stray, {400, 200})       // on the film
                        .Click(stray + 5, {250, 440})   // just left of the button
                        .Click(stray + 10, {406, 458})  // just below it
                        .Line(start - 40, "shot " + dir + "/demo.png")
                        .Click(start, DEMO_START)
                        .Line(start + 30, "end"));
  OpeningDemo* demo = nullptr;
  a.After(stray - 1, [&] {
    demo = a.mOpeningDemo;
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(a.mBoard, nullptr);
    EXPECT_EQ(a.mTitleScreen, nullptr);
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(DEMO_START.x, DEMO_START.y), demo->StartButton())
        << "the button stands in front of the film";
    EXPECT_EQ(a.mWidgetManager->mFocusWidget, demo);
    ExpectMenu(a, false, true, false);
    EXPECT_TRUE(a.KeyboardBlocked());
    EXPECT_EQ(a.mGamesStarted, 0);
  });
  a.After(start - 1, [&] {
    EXPECT_EQ(a.mOpeningDemo, demo) << "clicks beside the button do nothing";
    EXPECT_EQ(a.mBoard, nullptr);
    EXPECT_TRUE(a.mDialogMap.empty());
    EXPECT_GE(demo->mPhase, 1) << "the film has faded in and runs";
  });
  a.After(start + 10, [&] {
    EXPECT_EQ(a.mOpeningDemo, nullptr);
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_EQ(a.mDifficulty, 1);
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_EQ(a.mBoard->mLevel, 1);
    EXPECT_EQ(a.mGamesStarted, 1);
    EXPECT_EQ(a.mWidgetManager->mFocusWidget, a.mBoard);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(DEMO_START.x, DEMO_START.y), a.mBoard)
        << "the film's button left with it";
    ExpectMenu(a, true, true, false);
    EXPECT_FALSE(a.KeyboardBlocked());
  });
  Run();
  EXPECT_TRUE(SavedGameExists()) << "the game started from the film is a real game";
  ExpectLooksAsStored("demo");
}

// There is no game to lose in the film: the menu's new game returns to the title at once.
TEST_F(GameAppTest, MenuNewGameDuringTheDemonstrationReturnsToTheTitle) {
  FlowApp& a = Make(JournalText()
                        .ToNewGame(1)
                        .Click(DEMO_SHOWN, MENU_NEW_GAME)
                        .Line(DEMO_SHOWN + 30, "end"));
  a.After(DEMO_SHOWN + 20, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_NEW_GAME), nullptr);
    EXPECT_EQ(a.mOpeningDemo, nullptr);
    EXPECT_NE(a.mTitleScreen, nullptr);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(DEMO_START.x, DEMO_START.y), a.mTitleScreen)
        << "the film's button left with it";
    ExpectMenu(a, false, false, true);
  });
  Run();
  EXPECT_FALSE(SavedGameExists());
}

// The whole tutorial by clicks: each step's NEXT or its one move or shot, the whirlpool that
// always lands on (4, 8), and the last step's button, which starts a game on difficulty 1 as
// NEW GAME does: through the opening demonstration.
TEST_F(GameAppTest, TheTutorialPlayedToItsEndStartsARealGame) {
  const Spot actions[] = {TUTORIAL_NEXT,  SeaCell(5, 6),   SeaCell(5, 6),  TUTORIAL_NEXT,
                          SeaCell(6, 6),  SeaCell(7, 7),   SeaCell(8, 8),  SeaCell(9, 9),
                          SeaCell(10, 10), SeaCell(4, 9),  SeaCell(4, 9),  TUTORIAL_NEXT,
                          TUTORIAL_NEXT,  TUTORIAL_NEXT};
  constexpr int kSteps = 14;
  constexpr int kTurn = 300;  // a move and the pirates' answer, the whirlpool's too, are over
  auto actionAt = [](int step) { return GAME_READY + 100 + step * kTurn; };
  const int started = actionAt(kSteps);
  JournalText journal;
  journal.ToGame(0);
  for (int step = 0; step < kSteps; ++step) {
    // A click the step does not expect does nothing: east at step 1, above the ship at step 2.
    if (step == 1) journal.Line(actionAt(1) - 60, "shot " + dir + "/tutorial.png").Click(actionAt(1) - 50, SeaCell(6, 5));
    if (step == 2) journal.Click(actionAt(2) - 50, {SeaCell(5, 6).x, SeaCell(5, 6).y - 31});
    journal.Click(actionAt(step), actions[step]);
  }
  journal.Click(started, TUTORIAL_START).Click(started + 50, DEMO_START).Line(started + 80, "end");
  FlowApp& a = Make(journal);
  for (int step = 0; step <= kSteps; ++step) {
    a.After(actionAt(step) - 1, [&a, step] {
      ASSERT_NE(a.mBoard, nullptr);
      EXPECT_EQ(a.mBoard->mTutorialStep, step);
      EXPECT_EQ(a.mBoard->mLives, 3) << "the script never costs a life";
      if (step == 9) {
        EXPECT_EQ(a.mBoard->mPlayerX, 4) << "the whirlpool lands on (4, 8)";
        EXPECT_EQ(a.mBoard->mPlayerY, 8);
      }
    });
  }
  a.After(started - 1, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    Zestral::DialogButton* button = TutorialStartButton(*a.mBoard);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(a.mWidgetManager->GetWidgetAt(TUTORIAL_START.x, TUTORIAL_START.y), button);
  });
  a.After(started + 10, [&] {
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_EQ(a.mDifficulty, 1);
    EXPECT_EQ(a.mBoard, nullptr);
    EXPECT_NE(a.mOpeningDemo, nullptr);
    EXPECT_EQ(a.Dialog(DIALOG_CONTINUE), nullptr);
  });
  a.After(started + 70, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_EQ(a.mBoard->mLevel, 1);
    EXPECT_EQ(a.mBoard->mLives, 3);
    ExpectMenu(a, true, true, false);
  });
  Run();
  ExpectLooksAsStored("tutorial");
}

// A saved game that exists when the tutorial's button is pressed is offered, not deleted.
TEST_F(GameAppTest, TheTutorialsStartButtonOffersASavedGameFirst) {
  std::vector<uint8_t> saved;
  {
    FlowApp& a = Make(JournalText().ToGame(2).Line(GAME_READY + 10, "end"));
    a.After(GAME_READY, [&] { a.mBoard->mScore = 730; });
    Run();
    ASSERT_TRUE(Platform::ReadFile(Board::SAVE_FILE, saved));
    Board::DeleteSavedGame();
  }
  const int last = GAME_READY + 50;
  FlowApp& a = Make(JournalText()
                        .ToGame(0)
                        .Click(last, TUTORIAL_NEXT)
                        .Click(last + 20, TUTORIAL_START)
                        .Click(last + 40, YES_CONTINUE)
                        .Line(last + 100, "end"));
  a.After(last - 10, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    a.mBoard->mTutorialStep = 13;  // the last NEXT
    ASSERT_TRUE(Platform::WriteFileAtomic(Board::SAVE_FILE, saved.data(), saved.size()));
  });
  a.After(last + 30, [&] {
    EXPECT_NE(a.Dialog(DIALOG_CONTINUE), nullptr);
    EXPECT_TRUE(SavedGameExists());
    EXPECT_EQ(a.mOpeningDemo, nullptr);
  });
  a.After(last + 90, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_EQ(a.mBoard->mScore, 730);
    EXPECT_FALSE(a.mTutorialMode);
  });
  Run();
}

// Into Treasure Island from a won ninth level and out again by clicks: the first spot dug is
// always empty; the second holds the chest or a grave (put there by the test).
class TreasureIslandTest : public GameAppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TreasureIslandTest, DigAndSailOn) {
  const bool chest = GetParam();
  const int won = GAME_READY, intro = won + 20, first = won + 60, second = first + 20,
            early = second + 20, later = second + 80, mapShown = later + 20;
  const Spot firstSpot = IslandSpot(0, 0), secondSpot = IslandSpot(8, 8);
  FlowApp& a = Make(JournalText()
                        .ToGame(2)
                        .Click(won + 10, LEVEL_COMPLETE_NEXT)
                        .Click(intro, BONUS_INTRO_OK)
                        .Move(intro + 10, secondSpot)
                        .Click(first, firstSpot)
                        .Move(first + 2, IslandSpot(3, 4))
                        .Line(first + 3, "shot " + dir + "/treasure.png")
                        .Click(second, secondSpot)
                        .Click(early, firstSpot)
                        .Click(later, firstSpot)
                        .Click(mapShown, PIRATE_MAP_BUTTON)
                        .Line(mapShown + 10, "move 400 240")
                        .Line(mapShown + 20, "end"));
  a.After(won, [&] {
    a.mBoard->mLevel = 9;
    a.mBoard->mEnemies.clear();
    a.LevelComplete();
  });
  a.After(intro - 1, [&] {
    EXPECT_EQ(a.mBoard->mLevel, 10);
    EXPECT_TRUE(a.mBoard->mBonusLevel);
    EXPECT_NE(a.Dialog(DIALOG_BONUS_INTRO), nullptr);
    EXPECT_TRUE(SavedGameExists()) << "saved as the level began";
  });
  a.After(first - 1, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_BONUS_INTRO), nullptr);
    EXPECT_EQ(a.mCursorNum, CURSOR_SHOVEL) << "the board keeps its cursor";
    EXPECT_EQ(a.mSidePanel->mLastMouseX, secondSpot.x) << "while the eyes follow the pointer";
    EXPECT_FALSE(a.mBoard->mTreasurePlaced);
  });
  a.After(first + 5, [&] {
    Board& b = *a.mBoard;
    ASSERT_TRUE(b.mTreasurePlaced);
    EXPECT_GE(b.mTreasureGrid[0], 0) << "the first spot dug is empty";
      Bury(b, 8, 8, chest);
  });
  int scoreBefore = 0;
  a.After(second + 5, [&] {
    EXPECT_EQ(a.mBoard->mTreasureState, chest ? 1 : 2);
    scoreBefore = a.mBoard->mScore;
  });
  a.After(early + 5, [&] {
    EXPECT_EQ(a.mBoard->mLevel, chest ? 10 : 11) << "the chest holds the island for 50 updates";
  });
  a.After(later - 1, [&] {
    EXPECT_EQ(a.mBoard->mScore, scoreBefore + (chest ? 200 : 0));
  });
  a.After(mapShown - 1, [&] {
    EXPECT_EQ(a.mBoard->mLevel, 11);
    EXPECT_FALSE(a.mBoard->mBonusLevel);
    EXPECT_NE(a.mPirateMap, nullptr) << "the level after the island opens with the map";
  });
  a.After(mapShown + 15, [&] {
    EXPECT_EQ(a.mPirateMap, nullptr);
    EXPECT_EQ(a.mCursorNum, Zestral::CURSOR_POINTER);
    EXPECT_FALSE(a.mBoard->mEnemies.empty());
  });
  Run();
  ExpectLooksAsStored("treasure");
}

INSTANTIATE_TEST_SUITE_P(ChestAndGrave, TreasureIslandTest, ::testing::Bool());

}  // namespace Saltmere::testing
