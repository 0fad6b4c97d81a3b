/*
 * Checks the dialogs shown after a level or a game against stored pictures and against the answers
 * they log. The fixture fixes today's stamp for the whole test and clears it afterwards, so
 * date-dependent score tables stay stable. It also lays a plain floor under everything. Show sizes
 * each dialog from its preferred height and registers it with the application. Clicks and keys
 * then go through the fixture, and each button reports "pressed" and "clicked" lines with its id
 * to app->log.
 */
#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"
#include "game/screens/BonusIntroDialog.h"
#include "game/screens/HighScoresDialog.h"
#include "game/screens/LevelCompleteDialog.h"
#include "game/screens/NameEntryDialog.h"
#include "game/screens/ScoreDay.h"
#include "game/screens/SubmitScoreDialog.h"
#include "game/screens/WarningDialog.h"
#include "platform/Files.h"
#include "platform/VirtualKeys.h"
#include "tests/framework/controls/ScreenshotMatch.h"
#include "tests/game/screens/EndScreensFixture.h"
#include "tools/sim/SimHost.h"

namespace Saltmere::testing {
namespace {

using Zestral::testing::ExpectScreenLooksLike;
using Zestral::testing::Match;

// A plain floor so that every pixel of a stored picture is known.
class Floor : public Zestral::Widget {
 public:
  void Draw(Zestral::Graphics* g) override {
    g->SetColor(Zestral::Color(20, 50, 70));
    // The floor fills the dialog's surroundings too, so every pixel in the compared rectangle is
    // defined.
    g->FillRect(0, 0, mWidth, mHeight);
  }
};

class DialogsTest : public EndScreensTest {
 public:
  DialogsTest() {
    SetTodayStamp(46161);
    Add(new Floor(), Zestral::Rect(0, 0, 640, 480));
  }
  ~DialogsTest() override { SetTodayStamp(std::nullopt); }

  // heightAt is passed to GetPreferredHeight, and the result becomes the dialog's height. The
  // dialog is registered under its own id, which is what CloseDialog takes.
  template <class D>
  D* Show(D* dialog, int x, int y, int width, int heightAt) {
    dialog->Resize(x, y, width, dialog->GetPreferredHeight(heightAt));
    app->AddDialog(dialog->mId, dialog);
    return dialog;
  }
  void ExpectLooksLike(const std::string& name, const Zestral::Widget& dialog) {
    // The comparison is exact and limited to the dialog's own rectangle.
    ExpectScreenLooksLike(*app, std::string(SALTMERE_TEST_DIR) + "/expected/" + name + ".png",
                          Zestral::Rect(dialog.mX, dialog.mY, dialog.mWidth, dialog.mHeight),
                          Match::EXACT);
  }
};

TEST_F(DialogsTest, LevelCompleteShowsTheBonusOfLevel7) {
  SimHost host;
  Board board(&host, false);
  board.mLevel = 7;
  board.mSunkLevel = 7;
  board.mScore = 1200;
  EXPECT_EQ(PayLevelBonus(board, 1), 35) << "halved below level 10 on difficulty 1";
  auto* dialog = Show(new LevelCompleteDialog(&resources, board, 1), 193, 50, 425, 380);
  ASSERT_NE(dialog->mYesButton, nullptr);
  EXPECT_EQ(dialog->mYesButton->mLabel, "Click here to start next level!");
  // 224 is the offset of the next-rank line below the dialog's top at y 50.
  EXPECT_GT(dialog->mYesButton->mY, 50 + 224) << "the button stays below the next-rank line";
  ExpectLooksLike("level_complete", *dialog);
  Click(dialog->mYesButton->mX + 10, dialog->mYesButton->mY + 10);
  EXPECT_EQ(app->log, (std::vector<std::string>{"app pressed 2005", "app clicked 2005"}));
}

TEST_F(DialogsTest, HighScoresShowsTheFileFromTheTitle) {
  HighScoreTable table;
  table.Record("Wren", 2500);
  table.Record("Kit", 950);
  // The table is saved under the same stamp the fixture sets as today, so the dialog reads back
  // exactly these two entries.
  ASSERT_TRUE(table.Save(46161));
  auto* dialog = Show(new HighScoresDialog(&resources), 211, 50, 368, 428);
  EXPECT_EQ(dialog->Table(), table);
  EXPECT_EQ(dialog->mYesButton->mLabel, "DONE");
  ExpectLooksLike("high_scores", *dialog);
}

TEST_F(DialogsTest, HighScoresWithAnEmptyDayAndNoFile) {
  auto* dialog = Show(new HighScoresDialog(&resources), 211, 50, 368, 428);
  EXPECT_EQ(dialog->Table(), HighScoreTable());
  app->CloseDialog(DIALOG_HIGH_SCORES);
  // One update runs after closing, so any writing done on close would happen before the file is
  // checked.
  Updates(1);
  EXPECT_FALSE(Platform::FileExists(HighScoreTable::FILE_NAME)) << "showing writes nothing";
}

TEST_F(DialogsTest, NameEntryEnterActsAsOk) {
  auto* dialog = Show(new NameEntryDialog(&resources, "You got 1st place of all time!", "Wren"),
                      250, 32, 316, 316);
  Zestral::EditWidget* field = dialog->Field();
  // The field is inset 48 pixels on each side, giving 316 - 96 wide, and its top sits 120 pixels
  // above the dialog's bottom.
  EXPECT_EQ(field->mX, 250 + 48);
  EXPECT_EQ(field->mY, 32 + dialog->mHeight - 120);
  EXPECT_EQ(field->mWidth, 316 - 96);
  EXPECT_EQ(manager->mFocusWidget, field);
  EXPECT_EQ(dialog->Name(), "Wren");
  Type("Kit");  // the prefilled name is selected, so typing replaces it
  Key(Platform::VK_RETURN);
  EXPECT_EQ(dialog->Name(), "Kit");
  EXPECT_EQ(app->log, (std::vector<std::string>{"app clicked 2010"}));
  // This compares the caption's top, 28 pixels above the field, with the message's bottom, 58
  // pixels below the dialog's top.
  EXPECT_GT(field->mY - 16 - 12, dialog->mY + 38 + 20) << "the caption clears the message";
}

TEST_F(DialogsTest, NameEntryCancelAnswersTheSecondButton) {
  auto* dialog = Show(new NameEntryDialog(&resources, "m", ""), 250, 32, 316, 316);
  Click(dialog->mNoButton->mX + 5, dialog->mNoButton->mY + 5);
  EXPECT_EQ(app->log.back(), "app clicked 3010");
}

TEST_F(DialogsTest, NameEntryTakesAtMost255Characters) {
  auto* dialog = Show(new NameEntryDialog(&resources, "m", ""), 250, 32, 316, 316);
  dialog->Field()->mMaxPixels = -1;  // as if every character drew with no width
  Type(std::string(300, 'i'));
  EXPECT_EQ(dialog->Name().size(), 255u);
}

TEST_F(DialogsTest, SubmitScoreFieldAndButtons) {
  auto* dialog = Show(new SubmitScoreDialog(&resources, "Wren"), 175, 53, 440, 0);
  // Show passed 0 as heightAt, so the dialog is resized to a fixed height to make the field and
  // button positions predictable.
  dialog->Resize(175, 53, 440, 385);
  Zestral::EditWidget* field = dialog->Field();
  EXPECT_EQ(field->GetRect(), Zestral::Rect(175 + 34, 53 + 152, 347, 24));
  EXPECT_EQ(dialog->Name(), "Wren");
  Type("A very long name that goes on");
  EXPECT_EQ(dialog->Name(), "A very long name tha") << "20 characters";
  Key(Platform::VK_RETURN);
  EXPECT_TRUE(app->log.empty()) << "Enter does nothing";
  // Both buttons sit 302 pixels below the top. The one 212 pixels in answers 2011, and the one 30
  // pixels in answers 3011.
  Click(175 + 212 + 10, 53 + 302 + 10);
  Click(175 + 30 + 10, 53 + 302 + 10);
  EXPECT_EQ(app->log, (std::vector<std::string>{"app pressed 2011", "app clicked 2011",
                                                "app pressed 3011", "app clicked 3011"}));
}

// The box starts checked exactly when the flag is off; the answer carries it back.
TEST_F(DialogsTest, DoNotShowAgainBoxes) {
  for (bool flag : {true, false}) {
    // These dialogs are never added to the application, so the test deletes them itself.
    auto* bonus = new BonusIntroDialog(&resources, flag);
    EXPECT_EQ(bonus->DoNotShowAgain(), !flag);
    delete bonus;
    for (int kind = 0; kind < WARNING_COUNT; ++kind) {
      auto* warning = new WarningDialog(&resources, kind, flag);
      EXPECT_EQ(warning->DoNotShowAgain(), !flag);
      EXPECT_EQ(warning->Kind(), kind);
      delete warning;
    }
  }
  auto* warning = Show(new WarningDialog(&resources, WARNING_MONSTER, true), 220, 70, 370, 380);
  ASSERT_FALSE(warning->DoNotShowAgain());
  Zestral::Checkbox* box = nullptr;
  // The checkbox is not exposed by the dialog, so it is found by scanning the manager's widgets,
  // keeping the last one.
  for (Zestral::Widget* w : manager->mWidgets)
    if (auto* b = dynamic_cast<Zestral::Checkbox*>(w)) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->mY, 70 + 185) << "under the warning's lines";
  EXPECT_LT(box->mY + box->mHeight, warning->mYesButton->mY);
  Click(box->mX + 5, box->mY + 5);
  EXPECT_TRUE(warning->DoNotShowAgain());
  ExpectLooksLike("warning", *warning);
}

TEST_F(DialogsTest, BonusIntroLooks) {
  auto* bonus = Show(new BonusIntroDialog(&resources, true), 190, 20, 431, 380);
  EXPECT_LE(bonus->mY + bonus->mHeight, 480);
  ExpectLooksLike("bonus_intro", *bonus);
}

}  // namespace
}  // namespace Saltmere::testing
