/*
 * Checks the tutorial's rules on a board in tutorial mode: a click matching the step advances it
 * only when the move really starts, undo is refused silently, the text table answers out-of-range
 * lookups with empty strings, and NEXT at step 13 brings a start button that starts a real game.
 * TutorialTest turns the host's tutorial flag on before BoardTest builds the board;
 * TutorialOnScreenTest also places the board in a WidgetManager, where the start button joins it
 * and receives screen clicks.
 */
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/tutorial/TutorialScreen.h"
#include "game/tutorial/TutorialTexts.h"
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class TutorialTest : public BoardTest {
 protected:
  void SetUp() override {
    host.tutorial = true;
    BoardTest::SetUp();
  }
  TutorialScreen& Screen() { return static_cast<TutorialScreen&>(*board->mTutorialOverlay); }
};

TEST_F(TutorialTest, AMatchingClickWhoseMoveCannotStartKeepsTheStep) {
  board->mTutorialStep = 1;
  // With an island blocking the move south, the click matches the step but no move starts: the
  // step stays 1, the board stays IDLE and nothing is pushed for undo.
  Island(5, 6);  // the cell south of the ship
  Move(0, 1);
  EXPECT_EQ(board->mTutorialStep, 1);
  EXPECT_EQ(board->mState, IDLE);
  EXPECT_TRUE(board->mUndo.empty());
  // Clearing the terrain lets the same move start, so the step advances and the ship starts
  // turning.
  board->mTerrain.fill(0);
  Move(0, 1);
  EXPECT_EQ(board->mTutorialStep, 2);
  EXPECT_EQ(board->mState, TURNING);
}

TEST_F(TutorialTest, UndoIsRefusedWithoutAMessage) {
  board->mTutorialStep = 1;
  Move(0, 1);
  Settle();
  ASSERT_FALSE(board->mUndo.empty());
  EXPECT_FALSE(board->Undo());
  EXPECT_EQ(board->mUndoMessageTimer, 0);
  // The refused undo leaves the ship on row 6, where the move south put it, and keeps step 2.
  EXPECT_EQ(board->mPlayerY, 6);
  EXPECT_EQ(board->mTutorialStep, 2);
}

TEST_F(TutorialTest, EveryStepHasItsThreeLines) {
  EXPECT_STREQ(TutorialLine(0, 0),
               "Set sail for adventure! The object of the game is to destroy all");
  EXPECT_STREQ(TutorialLine(7, 2), "random space on the map. They're a perfect emergency escape!");
  EXPECT_STREQ(TutorialLine(9, 0), "");
  EXPECT_STREQ(TutorialLine(14, 1), "    That's it! You're ready to take on the pirate fleet now!");
  EXPECT_STREQ(TutorialLine(15, 0), "");
  EXPECT_STREQ(TutorialLine(-1, 0), "");
  EXPECT_STREQ(TutorialLine(3, 3), "");
}

// The board on the screen as the game places it, so that the start button joins it there.
class TutorialOnScreenTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    board->Resize(173, 0, 467, 480);
    // Only widgets held by the manager receive its clicks, so the board has to be added before
    // Click is used.
    manager.AddWidget(board.get());
  }
  void TearDown() override {
    // Guarded because a test may already have removed the board.
    if (manager.HasWidget(board.get())) manager.RemoveWidget(board.get());
  }
  void Click(int x, int y) {
    manager.MouseDown(x, y, 1);
    manager.MouseUp(x, y, 1);
  }
  Zestral::WidgetManager manager{nullptr};
};

TEST_F(TutorialOnScreenTest, NextAtStepThirteenBringsTheStartButtonWhichStartsAGame) {
  board->mTutorialStep = 13;
  EXPECT_EQ(Screen().StartButton(), nullptr);
  // Screen x is the board's left edge, 173, plus the board-local x of NEXT.
  Click(173 + 400, 100);
  EXPECT_EQ(board->mTutorialStep, 14);
  Zestral::DialogButton* button = Screen().StartButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(manager.HasWidget(button));
  EXPECT_EQ(manager.mFocusWidget, button);
  // The button takes focus as soon as it appears, at (228, 397), 345 by 34.
  EXPECT_EQ(button->GetRect(), Zestral::Rect(228, 397, 345, 34));
  EXPECT_EQ(button->mLabel, "Click here to start playing!");
  EXPECT_EQ(button->mColors[0], Zestral::Color(255, 228, 55));

  Click(173 + 400, 100);  // NEXT is gone
  // The centre of cell (5, 6) on screen: 173 + 42 * 5 + 21 across and 12 + 42 * 6 + 21 down. At
  // step 14 this click neither moves the ship nor starts a game.
  Click(173 + 42 * 5 + 21, 12 + 42 * 6 + 21);
  EXPECT_EQ(board->mTutorialStep, 14);
  EXPECT_EQ(board->mState, IDLE);
  EXPECT_FALSE(host.Logged("start_game"));

  // (400, 410) is inside the button; starting the game clears the tutorial flag and sets
  // difficulty 1.
  Click(400, 410);
  EXPECT_EQ(host.Events().back(), "start_game");
  EXPECT_FALSE(host.tutorial);
  EXPECT_EQ(host.difficulty, 1);
}

TEST_F(TutorialOnScreenTest, TheStartButtonLeavesTheScreenWithTheBoard) {
  // A difficulty other than 1, so that an unwanted start would show in the final check.
  host.difficulty = 3;
  board->mTutorialStep = 13;
  Click(173 + 400, 100);
  Zestral::DialogButton* button = Screen().StartButton();
  ASSERT_NE(button, nullptr);
  // Removing the board takes its button out too, so a later click on the button's spot does
  // nothing.
  manager.RemoveWidget(board.get());
  EXPECT_FALSE(manager.HasWidget(button));
  Click(400, 410);
  EXPECT_FALSE(host.Logged("start_game"));
  EXPECT_EQ(host.difficulty, 3);
}

}  // namespace
}  // namespace Saltmere
