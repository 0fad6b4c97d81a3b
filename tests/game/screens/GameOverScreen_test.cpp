/*
 * Tests the screen shown when a game ends: its sliding panel, its links, and the recording and
 * submitting of scores. A fake host turns every request into a line in its log, and the fixture
 * fixes today's stamp. Make adds the screen with a final tally and the rectangle used by every
 * test. Tests drive the screen with updates and clicks, then read its slide offset, links and
 * table, the files it writes, and the host's log.
 */
#include "game/screens/GameOverScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/screens/ScoreDay.h"
#include "platform/Files.h"
#include "tests/platform/FullDisk.h"
#include "tests/framework/controls/ScreenshotMatch.h"
#include "tests/game/screens/EndScreensFixture.h"

namespace Saltmere::testing {
namespace {

class FakeGameOverHost : public GameOverHost {
 public:
  void ShowNameEntry(const std::string& message) override {
    log.push_back("name entry: " + message);
  }
  void ShowSubmitScore() override { log.push_back("submit score"); }
  void ShowTitle() override { log.push_back("title"); }
  void ShowFatalMessage(const std::string& text) override { log.push_back("fatal: " + text); }
  void OpenURL(const std::string& url) override { log.push_back("open " + url); }
  // Returns a fixed count of games started.
  int GamesStarted() const override { return 12; }
  std::vector<std::string> log;
};

class GameOverScreenTest : public EndScreensTest {
 public:
  GameOverScreenTest() { SetTodayStamp(46161); }
  ~GameOverScreenTest() override { SetTodayStamp(std::nullopt); }

  GameOverScreen* Make(int score) {
    return Add(new GameOverScreen(&resources, &host, FinalTally{score, 42, 2, 754, "0000000C.-A"}),
               Zestral::Rect(173, 0, 467, 480));
  }
  FakeGameOverHost host;
};

// The panel slides 6 pixels an update: 480 needs 80 updates; the name is asked on the 80th only.
TEST_F(GameOverScreenTest, AsksForTheNameOnlyAfterTheSlideInAndOnce) {
  GameOverScreen* screen = Make(1500);
  const struct {
    int updates;  // in all so far
    int slide;
    size_t asked;
  } steps[] = {{1, 6, 0}, {79, 474, 0}, {80, 480, 1}, {81, 480, 1}, {500, 480, 1}};
  int done = 0;
  for (const auto& step : steps) {
    Updates(step.updates - done);
    done = step.updates;
    EXPECT_EQ(screen->SlideOffset(), step.slide) << "after " << done;
    EXPECT_EQ(host.log.size(), step.asked) << "after " << done;
  }
  EXPECT_EQ(host.log.at(0),
            "name entry: You got the highest score\nof the day and 1st\nplace of all time!");
}

TEST_F(GameOverScreenTest, AScoreOnNoListAsksNothing) {
  Make(0);
  Updates(200);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(GameOverScreenTest, LinksShowAsThePanelUncoversThem) {
  GameOverScreen* screen = Make(0);
  EXPECT_EQ(screen->Link(GameOverScreen::SUBMIT_LINK).mHeight, 0);
  // 61 updates of 6 pixels give 366.
  Updates(61);  // slide 366: ten pixels of the submit link, none of the other
  EXPECT_EQ(screen->Link(GameOverScreen::SUBMIT_LINK).mHeight, 10);
  EXPECT_EQ(screen->Link(GameOverScreen::NEW_GAME_LINK).mHeight, 0);
  // Update 80 brings the slide to 480, which uncovers both links at their full 30-pixel height.
  Updates(19);
  EXPECT_EQ(screen->Link(GameOverScreen::SUBMIT_LINK).mHeight, 30);
  EXPECT_EQ(screen->Link(GameOverScreen::NEW_GAME_LINK).mHeight, 30);
  // This is 173 + 233 - 185 = 221: the link's left edge is 185 pixels left of the screen's centre.
  const int linkX = 173 + 467 / 2 - 185;
  EXPECT_EQ(screen->Link(GameOverScreen::SUBMIT_LINK).mX, linkX);
  // The first click lands on the submit link at y 356 and the second on the new game link at y
  // 388, so the host sees "submit score" and then "title".
  Click(linkX + 100, 356 + 15);
  Click(linkX + 100, 388 + 15);
  EXPECT_EQ(host.log, (std::vector<std::string>{"submit score", "title"}));
}

TEST_F(GameOverScreenTest, SubmittingRestsTheSubmitLinkFor1000Updates) {
  GameOverScreen* screen = Make(0);
  Updates(80);
  Zestral::DialogButton& link = screen->Link(GameOverScreen::SUBMIT_LINK);
  // The upload template is copied into the write folder, so SubmitScore can build its page there.
  std::filesystem::copy_file(std::string(SALTMERE_SOURCE_DIR) + "/gamedata/scoreul.tpl",
                             Platform::ResolveWrite("scoreul.tpl"));
  screen->SubmitScore("Wren");
  EXPECT_EQ(host.log, (std::vector<std::string>{"open " + Platform::ResolveWrite("score12.html")}));
  EXPECT_TRUE(link.mDisabled);
  Updates(999);
  EXPECT_TRUE(link.mDisabled);
  Updates(1);
  EXPECT_FALSE(link.mDisabled);
  // The link must also return to its enabled colour.
  EXPECT_EQ(link.GetColor(0), Zestral::Color(224, 183, 40));
}

TEST_F(GameOverScreenTest, AFailedPageIsToldAndNothingOpens) {
  GameOverScreen* screen = Make(0);
  // A directory sits where the template file should be, so opening it as a file fails.
  std::filesystem::create_directories(Platform::ResolveWrite("scoreul.tpl"));  // unreadable
  screen->SubmitScore("Wren");
  EXPECT_EQ(host.log, (std::vector<std::string>{"fatal: Failed to open score upload template."}));
  EXPECT_TRUE(screen->Link(GameOverScreen::SUBMIT_LINK).mDisabled);
}

TEST_F(GameOverScreenTest, RecordedScoresAreWrittenAndShown) {
  GameOverScreen* screen = Make(1500);
  // The score is written to disk at once, so a table loaded under today's stamp must equal the
  // screen's.
  EXPECT_EQ(screen->RecordScore("Wren"), 1);
  EXPECT_EQ(screen->Table().mToday, (HighScoreEntry{"Wren", 1500}));
  HighScoreTable onDisk;
  onDisk.Load(46161);
  EXPECT_EQ(onDisk, screen->Table());
  EXPECT_EQ(screen->RecordScore(""), 0);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(GameOverScreenTest, AWriteThatFailsIsToldOnceAndTriedAgainWhenTheScreenGoes) {
  // While the FullDisk object exists, both writes fail. The test requires only one fatal message
  // for the two failures.
  auto full = std::make_optional<FullDisk>();
  GameOverScreen* screen = Make(1500);
  screen->RecordScore("Wren");
  screen->RecordScore("Kit");
  ASSERT_EQ(host.log.size(), 1u);
  EXPECT_EQ(host.log[0].rfind("fatal: Failed to create high score file!\n", 0), 0u);
  full.reset();
  // The disk is usable again, and removing the screen must write the table without any further
  // message.
  manager->RemoveWidget(screen);
  EXPECT_TRUE(Platform::FileExists(HighScoreTable::FILE_NAME));
  EXPECT_EQ(host.log.size(), 1u);
}

TEST_F(GameOverScreenTest, Screenshot) {
  // The saved table gives the picture a second entry besides the 12345 score, and 80 updates show
  // the panel fully slid in.
  HighScoreTable table;
  table.Record("Ann", 900);
  ASSERT_TRUE(table.Save(46161));
  Make(12345);
  Updates(80);
  Zestral::testing::ExpectScreenLooksLike(
      *app, std::string(SALTMERE_TEST_DIR) + "/expected/game_over.png",
      Zestral::Rect(173, 0, 467, 480), Zestral::testing::Match::EXACT);
}

}  // namespace
}  // namespace Saltmere::testing
