// The screens as a replay shows them, compared with the pictures kept in screens/: the loading
// screen, the title and the options here; the opening demonstration, a tutorial step and
// Treasure Island where their flows are played (Modes_test.cpp). When a look changes on purpose,
// write them all again with
//   SALTMERE_WRITE_SCREENSHOTS=1 build/bin/game_app_tests
// and look at them before committing. Every picture is drawn with image fonts only, so they
// must match exactly.
#include <cstdlib>

#include "platform/PngFile.h"
#include "tests/app/GameAppFixture.h"

namespace Saltmere::testing {

void GameAppTest::ExpectLooksAsStored(const std::string& name) {
  SCOPED_TRACE(name);
  std::vector<uint32_t> actual, expected;
  int width = 0, height = 0;
  ASSERT_TRUE(Platform::ReadPng(dir + "/" + name + ".png", actual, width, height));
  const std::string path = std::string(SALTMERE_TEST_DIR) + "/screens/" + name + ".png";
  if (std::getenv("SALTMERE_WRITE_SCREENSHOTS")) {
    ASSERT_TRUE(Platform::WritePng(path, actual, width, height)) << path;
    return;
  }
  ASSERT_TRUE(Platform::ReadPng(path, expected, width, height)) << "missing " << path;
  size_t differing = 0;
  for (size_t i = 0; i < actual.size() && i < expected.size(); ++i) differing += actual[i] != expected[i];
  EXPECT_EQ(actual.size(), expected.size());
  EXPECT_EQ(differing, 0u);
}

namespace {

TEST_F(GameAppTest, StoredScreensLookAsTheyDid) {
  auto shot = [&](const char* name) { return "shot " + dir + "/" + name + ".png"; };
  // Loading is seen complete at update 200, so the bar is part way at update 100.
  Make(JournalText(3)
           .Line(100, shot("loading"))
           .Line(200, "loaded")
           .Click(210, PLAY_LINK)
           .Line(500, shot("title"))
           .Click(510, MENU_OPTIONS)
           .Line(530, shot("options")));
  Run();
  for (const char* name : {"loading", "title", "options"}) ExpectLooksAsStored(name);
}

}  // namespace
}  // namespace Saltmere::testing
