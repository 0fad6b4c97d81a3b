/*
 * Tests the reader of animation definition text through ParseAnimDefs, ReadAnimDefs and GetAnim,
 * with a fake host standing in for the game's images and messages. A header line gives a name, an
 * image and three numbers, and the "hr" rows below it add frames that step right by the frame
 * width. Each test parses text into a fresh Parsed, then checks the frames, anchors, loop flag,
 * image handles and what the host saw. The checks cover line endings, spacing, malformed numbers
 * and overlong lines, as well as the caps on frame counts and the fatal paths for a missing image
 * or file.
 */
#include "game/screens/AnimDefReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Saltmere {
namespace {

// The reader only stores and compares image pointers, so the fake hands out distinct addresses
// of its own instead of real images.
class FakeHost : public AnimDefHost {
 public:
  std::set<std::string> tableImages;    // already in the image map
  std::set<std::string> loadableFiles;  // present under images/
  std::vector<std::string> loads;
  std::vector<std::string> messages;
  bool closeRequested = false;

  Zestral::Image* FindImage(const std::string& name) override {
    // Names loaded earlier are found here too, so a second header naming the same sheet gets the
    // handle without another LoadImage call.
    if (tableImages.count(name) || loaded.count(name)) return Handle(name);
    return nullptr;
  }
  Zestral::Image* LoadImage(const std::string& name) override {
    // Every attempt is recorded, failed ones included, so tests can count how often a sheet was
    // loaded.
    loads.push_back(name);
    if (!loadableFiles.count(name)) return nullptr;
    loaded.insert(name);
    return Handle(name);
  }
  void ShowFatalMessage(const std::string& text) override { messages.push_back(text); }
  void RequestClose() override { closeRequested = true; }

  // Each name maps to one std::map node, whose address never moves, so the same name always yields
  // the same pointer and different names yield different ones.
  Zestral::Image* Handle(const std::string& name) {
    return reinterpret_cast<Zestral::Image*>(&handles[name]);
  }

 private:
  std::set<std::string> loaded;
  std::map<std::string, char> handles;
};

// The host lives next to the map because the image pointers stored in the definitions are
// addresses inside the host's handle map.
struct Parsed {
  AnimMap anims;
  FakeHost host;
  bool ok = false;
};

void Parse(Parsed& p, const std::string& text) {
  // "nosuch" is in neither set, so a header naming it fails both lookups.
  p.host.loadableFiles = {"boom", "wakes", "other"};
  p.host.tableImages = {"light", "smsparkle"};
  p.ok = ParseAnimDefs(text, p.anims, p.host);
}

// A missing definition gives an empty vector, so tests can compare it directly without checking
// for null first.
std::vector<int> Xs(const AnimDef* def) {
  std::vector<int> xs;
  if (def)
    for (const AnimFrame& f : def->frames) xs.push_back(f.x);
  return xs;
}

TEST(AnimDefReader, ReadsAHeaderAndItsRows) {
  Parsed p;
  // The row format is "hr count x y width height delay". The first row makes three frames at x 10,
  // 50 and 90, stepping by the width of 40. The second row makes one frame at x 0.
  Parse(p, "EXPLODE boom 0 0 0\nhr 3 10 20 40 30 4\nhr 1 0 60 40 30 7\n");
  ASSERT_TRUE(p.ok);
  AnimDef* def = GetAnim(p.anims, "EXPLODE");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->image, p.host.Handle("boom"));
  ASSERT_EQ(def->frames.size(), 4u);
  EXPECT_EQ(Xs(def), (std::vector<int>{10, 50, 90, 0}));
  const AnimFrame& f = def->frames[2];
  EXPECT_EQ(f.y, 20);
  EXPECT_EQ(f.width, 40);
  EXPECT_EQ(f.height, 30);
  EXPECT_EQ(f.delay, 4);
  EXPECT_EQ(def->frames[3].delay, 7);
  EXPECT_EQ(GetAnim(p.anims, "explode"), nullptr) << "names are case-sensitive";
}

// Each case: the file, the definition to look at, and the frame x positions it must end with
// (empty: the definition must not exist).
struct LineCase {
  const char* what;
  const char* text;
  const char* name;
  std::vector<int> xs;
};

class AnimDefLines : public testing::TestWithParam<LineCase> {};

TEST_P(AnimDefLines, GiveTheseFrames) {
  const LineCase& c = GetParam();
  Parsed p;
  Parse(p, c.text);
  EXPECT_TRUE(p.ok);
  AnimDef* def = GetAnim(p.anims, c.name);
  if (c.xs.empty())
    EXPECT_EQ(def, nullptr);
  else
    EXPECT_EQ(Xs(def), c.xs);
}

// Each case must parse successfully. Only the named definition's x positions are then compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimDefLines,
    testing::Values(
        LineCase{"count zero adds nothing", "A boom 0 0 0\nhr 0 0 0 5 5 1\nhr 1 7 0 5 5 1\n", "A",
                 {7}},
        LineCase{"negative count adds nothing", "A boom 0 0 0\nhr -3 0 0 5 5 1\nhr 1 7 0 5 5 1\n",
                 "A", {7}},
        LineCase{"hr with nothing current names a definition", "hr boom 0 0 0\nhr 2 0 0 5 5 1\n",
                 "hr", {0, 5}},
        LineCase{"an unseparated second header is ignored",
                 "A boom 0 0 0\nhr 1 0 0 5 5 1\nB other 0 0 0\nhr 1 9 0 5 5 1\n", "A", {0, 9}},
        LineCase{"so the second name never exists",
                 "A boom 0 0 0\nhr 1 0 0 5 5 1\nB other 0 0 0\nhr 1 9 0 5 5 1\n", "B", {}},
        LineCase{"a redefinition appends", "A boom 0 0 0\nhr 1 1 0 5 5 1\n\nA other 1 1 1\nhr 1 2 0 5 5 1\n",
                 "A", {1, 2}},
        LineCase{"two spaces shift the fields", "A boom 0 0 0\nhr  2 3 0 5 5 1\n", "A",
                 {}},  // count reads the empty token: 0 frames, so the definition is dropped
        LineCase{"trailing spaces are removed", "A boom 0 0 0   \nhr 1 4 0 5 5 1   \n   \nB other 0 0 0\nhr 1 8 0 5 5 1\n",
                 "A", {4}},
        LineCase{"a blank line of spaces ends the definition",
                 "A boom 0 0 0\nhr 1 4 0 5 5 1\n   \nB other 0 0 0\nhr 1 8 0 5 5 1\n", "B", {8}},
        LineCase{"tabs are not separators", "A boom 0 0 0\nhr\t1 0 0 5 5 1\nhr 1 3 0 5 5 1\n", "A",
                 {3}},
        LineCase{"carriage returns before line feeds are dropped",
                 "A boom 0 0 0\r\nhr 2 0 0 6 5 1\r\n\r\nB other 0 0 0\r\nhr 1 0 0 5 5 1\r\n", "A", {0, 6}},
        LineCase{"malformed numbers read 0", "A boom 0 0 0\nhr 2 x 0 5z 5 1\n", "A", {0, 5}},
        LineCase{"a header without frames is dropped", "A boom 0 0 0\n\nB other 0 0 0\nhr 1 0 0 5 5 1\n",
                 "A", {}},
        LineCase{"a last line without a newline counts", "A boom 0 0 0\nhr 1 2 0 5 5 1", "A", {2}},
        LineCase{"other lines inside a definition are ignored",
                 "A boom 0 0 0\nvr 1 0 0 5 5 1\nHR 1 0 0 5 5 1\nhr 1 3 0 5 5 1\n", "A", {3}}),
    [](const testing::TestParamInfo<LineCase>& info) { return "case" + std::to_string(info.index); });

TEST(AnimDefReader, RedefinitionTakesTheLaterHeader) {
  Parsed p;
  // The second "A" block follows a blank line, so it is read as a new header for the same name.
  // Its frames append to the earlier ones, while its image, anchors and loop value replace the
  // earlier ones.
  Parse(p, "A boom 0 0 0\nhr 1 0 0 5 5 1\n\nA other 1 7 3\nhr 1 5 0 5 5 1\n");
  AnimDef* def = GetAnim(p.anims, "A");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->image, p.host.Handle("other"));
  EXPECT_EQ(def->hAnchor, 1);
  EXPECT_EQ(def->vAnchor, 7);
  EXPECT_TRUE(def->loop);
}

TEST(AnimDefReader, LoopIsTheLowestBit) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"0", false}, {"1", true}, {"2", false}, {"3", true}, {"-1", true}, {"", false}, {"x", false}};
  for (const auto& [token, loops] : cases) {
    Parsed p;
    Parse(p, std::string("A boom 0 0 ") + token + "\nhr 1 0 0 5 5 0\n");
    ASSERT_NE(GetAnim(p.anims, "A"), nullptr) << token;
    EXPECT_EQ(GetAnim(p.anims, "A")->loop, loops) << token;
  }
}

TEST(AnimDefReader, AnchorsAreStoredAsWritten) {
  Parsed p;
  // "+9" must be accepted as 9.
  Parse(p, "A boom -4 +9 0\nhr 1 0 0 5 5 0\n");
  ASSERT_NE(GetAnim(p.anims, "A"), nullptr);
  EXPECT_EQ(GetAnim(p.anims, "A")->hAnchor, -4);
  EXPECT_EQ(GetAnim(p.anims, "A")->vAnchor, 9);
}

TEST(AnimDefReader, TableImagesAreUsedAndSheetsLoadedOnce) {
  Parsed p;
  Parse(p, "A light 0 0 0\nhr 1 0 0 5 5 1\n\nB boom 0 0 0\nhr 1 0 0 5 5 1\n\n"
           "C boom 0 0 0\nhr 1 0 0 5 5 1\n");
  // "light" is already in the table, so it is never loaded. "boom" is loaded for B and then found
  // again for C.
  EXPECT_EQ(p.host.loads, std::vector<std::string>{"boom"});
  EXPECT_EQ(GetAnim(p.anims, "A")->image, p.host.Handle("light"));
  EXPECT_EQ(GetAnim(p.anims, "C")->image, p.host.Handle("boom"));
}

TEST(AnimDefReader, AMissingSheetStopsReadingWithAMessage) {
  Parsed p;
  Parse(p, "A boom 0 0 0\nhr 1 0 0 5 5 1\n\nB nosuch 0 0 0\nhr 1 0 0 5 5 1\n\n"
           "C boom 0 0 0\nhr 1 0 0 5 5 1\n");
  EXPECT_FALSE(p.ok);
  // The message joins the folder and the image name with a backslash.
  EXPECT_EQ(p.host.messages, std::vector<std::string>{"Failed to load images\\nosuch"});
  EXPECT_TRUE(p.host.closeRequested);
  EXPECT_NE(GetAnim(p.anims, "A"), nullptr);
  EXPECT_EQ(GetAnim(p.anims, "B"), nullptr);
  EXPECT_EQ(GetAnim(p.anims, "C"), nullptr) << "nothing after the failure is read";
}

TEST(AnimDefReader, AFailedRedefinitionLeavesNoImagelessDefinition) {
  Parsed p;
  // The failed header names an existing definition, and the test requires that definition to be
  // gone rather than left with no image.
  Parse(p, "A boom 0 0 0\nhr 1 0 0 5 5 1\n\nA nosuch 0 0 0\n");
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(GetAnim(p.anims, "A"), nullptr);
}

TEST(AnimDefReader, OverlongLinesAreSkippedAndReadingGoesOn) {
  Parsed p;
  // This row is 265 characters long, past the 255 limit, so the whole row is skipped and only the
  // next row's frame at x 2 remains.
  const std::string longRow = "hr 1 1 0 5 5 1 " + std::string(250, '9');
  Parse(p, "A boom 0 0 0\n" + longRow + "\nhr 1 2 0 5 5 1\n\n" + std::string(300, 'Z') +
               "\n\nB other 0 0 0\nhr 1 3 0 5 5 1\n");
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(Xs(GetAnim(p.anims, "A")), std::vector<int>{2});
  EXPECT_EQ(Xs(GetAnim(p.anims, "B")), std::vector<int>{3});
  // Exactly 255 characters is still a line of the format.
  Parsed q;
  std::string row = "hr 1 4 0 5 5 1 ";
  // The row is padded to exactly 255 characters. The trailing x's come after the six row fields.
  row += std::string(255 - row.size(), 'x');
  Parse(q, "A boom 0 0 0\n" + row + "\n");
  EXPECT_EQ(Xs(GetAnim(q.anims, "A")), std::vector<int>{4});
}

TEST(AnimDefReader, HugeNumbersNeitherOverflowNorExhaustMemory) {
  Parsed p;
  // The frames sit at x 2147483000 and 2147483400. A third frame would need 2147483800, which is
  // past the int maximum of 2147483647.
  Parse(p, "A boom 0 0 0\nhr 2147483647 2147483000 0 400 5 1\n");
  AnimDef* def = GetAnim(p.anims, "A");
  ASSERT_NE(def, nullptr);
  ASSERT_EQ(def->frames.size(), 2u) << "x stays within int, then the row stops";
  EXPECT_EQ(def->frames[1].x, 2147483400);
  Parsed q;
  Parse(q, "A boom 0 0 0\nhr 99999999999999999999 0 0 1 1 1\n");
  ASSERT_NE(GetAnim(q.anims, "A"), nullptr);
  // A count too large for any integer must still give a bounded row: at least 1000 frames, and no
  // more than the 4096 that one definition holds.
  EXPECT_LE(GetAnim(q.anims, "A")->frames.size(), 4096u);
  EXPECT_GE(GetAnim(q.anims, "A")->frames.size(), 1000u);
}

TEST(AnimDefReader, AllDefinitionsTogetherKeepAtMost65536Frames) {
  std::string text;
  // Each of the 20 definitions asks for 9999 frames and is capped at 4096. Sixteen of them fill
  // the 65536 total, so the rest get no frames at all.
  for (int i = 0; i < 20; ++i)
    text += "A" + std::to_string(i) + " boom 0 0 0\nhr 9999 0 0 1 1 1\n\n";
  Parsed p;
  Parse(p, text);
  size_t frames = 0;
  for (const auto& [name, def] : p.anims) frames += def.frames.size();
  EXPECT_EQ(frames, 65536u);
  EXPECT_EQ(GetAnim(p.anims, "A0")->frames.size(), 4096u);
  EXPECT_EQ(p.anims.count("A19"), 0u) << "nothing left for it, so it is dropped";
}

TEST(AnimDefReader, AMissingFileIsFatalAndReadsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "saltmere_animdef_test";
  std::filesystem::create_directories(dir / "user" / "data");
  // The reader is given a backslash path relative to the directory in SALTMERE_USER_DIR, so the
  // file written under user/data must be found through it.
  setenv("SALTMERE_USER_DIR", (dir / "user").c_str(), 1);
  AnimMap anims;
  FakeHost host;
  EXPECT_FALSE(ReadAnimDefs("data\\none.txt", anims, host));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Failed open data\\none.txt"});
  EXPECT_TRUE(host.closeRequested);

  std::ofstream(dir / "user" / "data" / "a.txt") << "A light 1 0 1\nhr 2 0 0 5 6 2\n";
  host.tableImages = {"light"};
  // The same map and host are reused after the failed read, and "light" is now in the table.
  EXPECT_TRUE(ReadAnimDefs("data\\a.txt", anims, host));
  EXPECT_EQ(Xs(GetAnim(anims, "A")), (std::vector<int>{0, 5}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Saltmere
