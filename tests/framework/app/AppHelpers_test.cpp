// The application's smaller services: colours, templates, texts, loading progress, statistics.
#include "framework/app/AppStats.h"
#include "framework/app/TemplatePage.h"
#include "platform/Files.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

// The hue runs on the same 0..255 scale as saturation and lightness, so 85 and 170 are a third and
// two thirds of the way round; the last rows check that zero saturation and full lightness ignore
// the hue.
TEST(HSLToRGB, KnownColours) {
  struct Case {
    int h, s, l;
    uint32_t rgb;
  };
  const Case cases[] = {
      {0, 255, 128, 0xFFFF0101},  // red
      {85, 255, 128, 0xFF01FF01},  // green
      {170, 255, 128, 0xFF0101FF},  // blue
      {40, 0, 100, 0xFF646464},  // no saturation: grey
      {0, 0, 255, 0xFFFFFFFF},
      {0, 0, 0, 0xFF000000},
      {200, 255, 255, 0xFFFFFFFF},  // full lightness whatever the hue
  };
  // Streaming h, s and l into the failure message names the row that broke, since one loop checks
  // every case.
  for (const Case& c : cases)
    EXPECT_EQ(ZestralApp::HSLToRGB(c.h, c.s, c.l), c.rgb) << c.h << "," << c.s << "," << c.l;
}

TEST(TemplatePage, VariablesAreReplacedAgainFromTheLineStart) {
  // GREETING's value holds a variable of its own, so '%GREETING%!' first becomes 'Hello %NAME%!'
  // and then, scanned again from the line start, 'Hello Ann!'; SELF's value contains its own name,
  // so each scan makes it longer.
  const std::map<std::string, std::string> vars = {
      {"NAME", "Ann"}, {"GREETING", "Hello %NAME%"}, {"SELF", "%SELF%x"}};
  struct Case {
    const char* line;
    const char* expected;
  };
  // An unknown name and the empty name '%%' are both dropped, while a lone '%' with no closing
  // mark stays as plain text.
  const Case cases[] = {
      {"<b>%NAME%</b>", "<b>Ann</b>"},
      {"%GREETING%!", "Hello Ann!"},
      {"%UNKNOWN%end", "end"},
      {"100% sure", "100% sure"},
      {"%%", ""},
      {"a %NAME% b %NAME%", "a Ann b Ann"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SubstituteTemplateLine(c.line, vars), c.expected) << c.line;
  // A value that names itself stops growing instead of running for ever.
  std::string grown = SubstituteTemplateLine("%SELF%", vars);
  // The bound of 1100 characters only proves that the expansion of SELF is cut off somewhere; the
  // test does not fix where.
  EXPECT_LE(grown.size(), 1100u);
}

TEST(TemplatePage, WholeTemplatesKeepTheirLineEnds) {
  // Substitution works line by line, and CRLF and LF endings, as well as a last line with no
  // ending, come back unchanged.
  EXPECT_EQ(FillTemplate("a %X%\r\nb %X%\nc", {{"X", "1"}}), "a 1\r\nb 1\nc");
}

TEST_F(AppTest, TemplatePageIsWrittenToTheTempFolderAndOpened) {
  std::string tpl = "page.tpl";
  std::string body = "<p>%WHO%</p>\n";
  ASSERT_TRUE(Platform::WriteFileAtomic(tpl, body.data(), body.size()));
  // A stale page named like the generated ones is written first, so the test also shows that
  // opening a template clears earlier tpl*.html pages.
  ASSERT_TRUE(Platform::WriteFileAtomic("temp/tpl0001.html", "old", 3));
  TestApp app;
  app.OpenTemplatePage(tpl, {{"WHO", "me"}});
  // The new page's name is not fixed by the test, so it is found by pattern; exactly one match
  // means the old page went and one new page was written.
  std::vector<std::string> pages = Platform::FindFiles("temp", "tpl*.html");
  ASSERT_EQ(pages.size(), 1u);  // the old page is gone
  std::vector<uint8_t> page;
  ASSERT_TRUE(Platform::ReadFile("temp/" + pages[0], page));
  EXPECT_EQ(std::string(page.begin(), page.end()), "<p>me</p>\n");
  ASSERT_EQ(headless->OpenedUrls().size(), 1u);
  // The opened URL only has to contain the page's file name; any scheme or folder around it is
  // left to the backend.
  EXPECT_NE(headless->OpenedUrls()[0].find(pages[0]), std::string::npos);
}

// A template that cannot be read must not open any page.
TEST_F(AppTest, AMissingTemplateOpensNothing) {
  TestApp app;
  app.OpenTemplatePage("no-such.tpl", {});
  EXPECT_TRUE(headless->OpenedUrls().empty());
}

// Progress is completed tasks over total once the loader has started: 5 of 10 gives 0.5, a total
// of zero gives 0, and 25 done of 23 is capped at 1.0.
TEST_F(AppTest, LoadingProgress) {
  struct Case {
    bool started;
    int total, done;
    double progress;
  };
  for (Case c : {Case{false, 10, 5, 0.0}, Case{true, 0, 5, 0.0}, Case{true, 10, 5, 0.5},
                 Case{true, 23, 25, 1.0}}) {
    TestApp app;
    app.mLoadingThreadStarted = c.started;
    app.mNumLoadingThreadTasks = c.total;
    app.mCompletedLoadingThreadTasks = c.done;
    EXPECT_EQ(app.LoadingProgress(), c.progress) << c.total << " " << c.done;
    // Once loading is acknowledged the result is 1.0 whatever the counters say.
    app.mLoadingCompletedAcknowledged = true;
    EXPECT_EQ(app.LoadingProgress(), 1.0);
  }
}

TEST_F(AppTest, StringTableHoldsTheFrameworkTextsAndTakesNewOnes) {
  TestApp app;
  EXPECT_EQ(app.GetString("DIALOG_BUTTON_OK"), "OK");
  EXPECT_EQ(app.GetString("DIALOG_BUTTON_CANCEL"), "CANCEL");
  EXPECT_EQ(app.GetString("UP_TO_DATE_TITLE"), "Up to Date");
  // Only the ending ' ...' of the update-check body is checked, which leaves its wording free.
  EXPECT_EQ(app.GetString("UPDATE_CHECK_BODY").substr(app.GetString("UPDATE_CHECK_BODY").size() - 4),
            " ...");
  // An unknown key gives the empty string, and SetString below replaces a built-in text.
  EXPECT_EQ(app.GetString("NOPE"), "");
  app.SetString("DIALOG_BUTTON_OK", "Fine");
  EXPECT_EQ(app.GetString("DIALOG_BUTTON_OK"), "Fine");
}

TEST(ExitStats, LinesInOrderAndFpsOnlyWithTimeSpent) {
  AppStats stats;
  stats.loopCount = 7;
  stats.drawCount = 50;
  // With draw and blit time both zero the Avg FPS line is left out, and 1500 ms of run time prints
  // as 1.5 seconds; every line ends in CRLF, with the labels padded to one column.
  EXPECT_EQ(FormatExitStats(stats, 1500),
            "Seconds       = 1.5\r\nCount         = 7\r\nSleep Count   = 0\r\n"
            "Update Count  = 0\r\nDraw Count    = 50\r\nDraw Time     = 0\r\n"
            "Screen Blt    = 0\r\n");
  stats.drawTime = 150;
  stats.screenBltTime = 100;
  // 50 draws over 150 + 100 = 250 ms of draw and blit time make 50 / 0.25 = 200 frames a second.
  EXPECT_NE(FormatExitStats(stats, 1500).find("Avg FPS       = 200\r\n"), std::string::npos);
}

TEST_F(AppTest, TheClipboardRoundTrips) {
  TestApp app;
  app.SetClipboard("ahoy");
  EXPECT_EQ(app.GetClipboard(), "ahoy");
}

}  // namespace
}  // namespace Zestral::testing
