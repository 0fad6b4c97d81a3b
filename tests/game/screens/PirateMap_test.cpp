/*
 * Tests the pirate map shown between chapters. The chapter is the level divided by 10. A chapter
 * starts with the dots of all earlier chapters and adds one every 50 updates, then its X mark
 * appears. Totals stop at 35 dots and 7 marks. The tests also check that the map's button reports
 * to the application, and compare the drawn map with a saved image.
 */
#include "game/screens/PirateMap.h"

#include <gtest/gtest.h>

#include "tests/framework/controls/ScreenshotMatch.h"
#include "tests/game/screens/EndScreensFixture.h"

namespace Saltmere::testing {
namespace {

class PirateMapTest : public EndScreensTest {
 public:
  PirateMap* Make(int level) {
    // The map takes the application as the listener for its button.
    return Add(new PirateMap(&resources, level, app.get()), Zestral::Rect(173, 0, 467, 480));
  }
};

// Chapter 1 (levels 10..19) starts with no dots, gains one every 50 updates up to 8, then its
// X mark appears beside chapter 0's.
TEST_F(PirateMapTest, ChapterOneDrawsItsDotsOneByOne) {
  PirateMap* map = Make(10);
  EXPECT_EQ(map->Chapter(), 1);
  // From chapter 1's start of 0 dots, the first dot comes at 50 and the eighth at 400. The second
  // mark follows 50 updates later, at 450.
  const struct {
    int updates;
    int dots, marks;
  } steps[] = {{0, 0, 1}, {49, 0, 1}, {50, 1, 1}, {400, 8, 1}, {449, 8, 1}, {450, 8, 2},
               {5000, 8, 2}};
  int done = 0;
  for (const auto& step : steps) {
    Updates(step.updates - done);
    done = step.updates;
    EXPECT_EQ(map->DotsShown(), step.dots) << "after " << done;
    EXPECT_EQ(map->MarksShown(), step.marks) << "after " << done;
  }
}

TEST_F(PirateMapTest, LaterChaptersStartWhereTheLastEnded) {
  const struct {
    int level, chapter, dotsAtStart, dotsAtEnd, marksAtEnd;
  } cases[] = {{29, 2, 8, 17, 3}, {60, 6, 32, 35, 7}, {70, 7, 35, 35, 7}, {85, 8, 35, 35, 7},
               {200, 20, 35, 35, 7}, {5, 0, 0, 0, 1}};
  // Level 29 starts with chapter 1's 8 dots and ends at 17. From level 60 on the totals stop at 35
  // dots and 7 marks. Chapter 0 has no dots and just its mark.
  for (const auto& c : cases) {
    PirateMap map(&resources, c.level, app.get());
    EXPECT_EQ(map.Chapter(), c.chapter) << c.level;
    EXPECT_EQ(map.DotsShown(), c.dotsAtStart) << c.level;
    // The map is not added to the window here, so Update is called directly.
    for (int i = 0; i < 2000; ++i) map.Update();
    EXPECT_EQ(map.DotsShown(), c.dotsAtEnd) << c.level;
    EXPECT_EQ(map.MarksShown(), c.marksAtEnd) << c.level;
  }
}

TEST_F(PirateMapTest, TheButtonReportsToTheApplication) {
  PirateMap* map = Make(20);
  (void)map;
  // Clicks inside the button centred along the bottom of the 467-wide screen. The application logs
  // the press and then the click, both with id 100.
  Click(173 + (467 - 180) / 2 + 10 + 90, 480 - 20);
  EXPECT_EQ(app->log, (std::vector<std::string>{"app pressed 100", "app clicked 100"}));
}

TEST_F(PirateMapTest, Screenshot) {
  Make(30);
  Updates(300);
  Zestral::testing::ExpectScreenLooksLike(
      *app, std::string(SALTMERE_TEST_DIR) + "/expected/pirate_map.png",
      Zestral::Rect(173, 0, 467, 480), Zestral::testing::Match::EXACT);
}

}  // namespace
}  // namespace Saltmere::testing
