/*
 * Tests for the score upload page. They cover the page file name taken from the game count modulo
 * 100, the escaping of the player's name, and the placeholder filling of one template line. They
 * also check that the page is written from the user's template while only older score<digits>.html
 * pages are deleted. An unreadable template or a failed write must return an error and an empty
 * path. The helpers write and read files in the user folder byte for byte, so line endings can be
 * compared exactly.
 */
#include "game/screens/ScoreUploadPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "tests/platform/FullDisk.h"
#include "tests/platform/TempDir.h"

namespace Saltmere {
namespace {

namespace fs = std::filesystem;

// The user folder is where WriteScoreUploadPage reads the template and writes its pages, so test
// files are placed and read through the same resolution.
std::string UserFile(const std::string& name) { return Platform::ResolveWrite(name); }

void Write(const std::string& name, const std::string& text) {
  // Binary mode keeps "\r\n" in the template exactly as given.
  std::ofstream(UserFile(name), std::ios::binary) << text;
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ScorePage, FileNameFromTheCountOfGames) {
  // Worked: 107 gives score7.html and -3 gives score97.html, so any count, negative ones included,
  // lands in 0..99.
  const std::pair<int, const char*> cases[] = {{0, "score0.html"},
                                               {7, "score7.html"},
                                               {99, "score99.html"},
                                               {107, "score7.html"},
                                               {-3, "score97.html"}};
  for (auto [games, name] : cases) EXPECT_EQ(ScorePageFileName(games), name) << games;
}

TEST(ScorePage, TheNameValue) {
  // Double quotes become single quotes, and <, > and & are escaped even when the & already starts
  // an entity. Apostrophes and bytes above 127 pass through unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Wren", "Wren"},
      {"", ""},
      {"Say \"arr\"", "Say 'arr'"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"&amp; Co", "&amp;amp; Co"},
      {"it's", "it's"},
      {"Ren\xe9"
       "e",
       "Ren\xe9"
       "e"},
  };
  for (auto [name, value] : cases) EXPECT_EQ(ScorePageNameValue(name), value) << name;
}

TEST(ScorePage, OnePlaceholderPerLineDataFirst) {
  // Only one placeholder per line is filled, and $DATA is looked for before $NAME. A line holding
  // both keeps its $NAME, and a repeated placeholder is filled only once.
  const std::tuple<const char*, const char*> cases[] = {
      {"plain", "plain"},           {"<i>$NAME</i>", "<i>N</i>"},
      {"<i>$DATA</i>", "<i>D</i>"}, {"$NAME and $DATA", "$NAME and D"},
      {"$DATA $DATA", "D $DATA"},   {"$NAME$NAME", "N$NAME"},
  };
  for (auto [line, filled] : cases) EXPECT_EQ(FillScorePageLine(line, "N", "D"), filled) << line;
}

TEST(ScorePage, WritesThePageAndDeletesOnlyOldScorePages) {
  TempDir dir;
  // The template mixes "\n", "\r\n" and a last line with no break. The read-back shows each ending
  // kept and a "\n" added after the last line.
  Write(SCORE_TEMPLATE_FILE, "name=$NAME\ndata=$DATA\r\nlast line without a break");
  // Of these names only score3.html and score42.html match score<digits>.html. The rest differ by
  // extension, prefix, suffix or a non-digit, and must survive.
  for (const char* old : {"score3.html", "score42.html", "scores.html", "score.html", "score1.htm",
                          "score1.html.bak", "myscore1.html", "score1x.html"})
    Write(old, "old");

  // 105 games gives score5.html, the same name a fifth game would use.
  const ScorePageResult page = WriteScoreUploadPage("A \"B\"", "0000000C.-A", 105);
  ASSERT_EQ(page.error, "");
  EXPECT_EQ(page.path, UserFile("score5.html"));
  EXPECT_EQ(ReadBack(page.path), "name=A 'B'\ndata=0000000C.-A\r\nlast line without a break\n");
  std::vector<std::string> left = Platform::FindFiles("", "*");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"myscore1.html", "score.html", "score1.htm",
                                            "score1.html.bak", "score1x.html", "score5.html",
                                            "scores.html", SCORE_TEMPLATE_FILE}));

  // A second submission of the same game writes the same page again.
  EXPECT_EQ(WriteScoreUploadPage("", "", 105).path, page.path);
  // The same name is overwritten, not appended to, so only the new empty values remain.
  EXPECT_EQ(ReadBack(page.path), "name=\ndata=\r\nlast line without a break\n");
}

TEST(ScorePage, LongTemplateLinesAreCopiedWhole) {
  TempDir dir;
  const std::string filler(5000, 'x');
  // The placeholders sit thousands of characters into their lines. The expected output shows they
  // are still found and each line is copied without being split.
  Write(SCORE_TEMPLATE_FILE, filler + "$NAME" + filler + "\n" + std::string(4093, 'y') + "$DATA\n");
  const ScorePageResult page = WriteScoreUploadPage("Wren", "DATA", 1);
  ASSERT_EQ(page.error, "");
  EXPECT_EQ(ReadBack(page.path),
            filler + "Wren" + filler + "\n" + std::string(4093, 'y') + "DATA\n");
}

TEST(ScorePage, AnUnreadableTemplateChangesNothing) {
  TempDir dir;
  // A directory at the template's path is found, but it cannot be opened as a file.
  fs::create_directories(UserFile(SCORE_TEMPLATE_FILE));  // found first, and cannot be read
  Write("score3.html", "old");
  const ScorePageResult page = WriteScoreUploadPage("Wren", "DATA", 1);
  EXPECT_EQ(page.error, "Failed to open score upload template.");
  EXPECT_EQ(page.path, "");
  // Old pages are deleted only once the template has been read, so a failure leaves them in place.
  EXPECT_EQ(ReadBack(UserFile("score3.html")), "old") << "the old page stays";
}

TEST(ScorePage, AFailedWriteIsReported) {
  TempDir dir;
  Write(SCORE_TEMPLATE_FILE, "$NAME\n");
  // The page cannot be created while `full` lives.
  FullDisk full;  // the page cannot be made
  const ScorePageResult page = WriteScoreUploadPage("Wren", "DATA", 1);
  EXPECT_EQ(page.error, "Failed to create score upload file.");
  EXPECT_EQ(page.path, "");
}

}  // namespace
}  // namespace Saltmere
