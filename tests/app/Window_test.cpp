// The game in a real window on a virtual X server: it starts on the loading screen, a click on
// the play link brings the title, and a screenshot of the desktop shows it; a game is played
// there with keys and clicks. Skipped when Xvfb, xdotool or ImageMagick's import is not
// installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/PngFile.h"
#include "platform/VirtualKeys.h"
#include "tests/app/GameAppFixture.h"
#include "tests/tools/sampler/VirtualDisplay.h"

namespace Saltmere::testing {
namespace {

namespace fs = std::filesystem;

// A spot of the screen that is sea on the loading screen and wood on the side panel.
constexpr Spot kProbe{10, 300};
// The cell (5, 5), south of the ship after its first move north.
constexpr Spot kSouthOfStart{173 + 42 * 5 + 21, 12 + 42 * 5 + 21};

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display = std::make_unique<VirtualDisplay>(140);
    if (!display->Unavailable().empty()) GTEST_SKIP() << display->Unavailable();
    std::string pattern = (fs::temp_directory_path() / "saltmere-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    game.reset();
    display.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  // The player's folders through XDG, as on a desktop.
  std::map<std::string, std::string> Env() {
    return display->Env({{"XDG_CONFIG_HOME", dir + "/config"}, {"XDG_DATA_HOME", dir + "/data"},
                         {"SALTMERE_CONFIG_DIR", ""}, {"SALTMERE_USER_DIR", ""}});
  }
  // The desktop's pixel is the side panel's wood rather than the sea.
  bool Wooden(int x, int y) {
    uint32_t p = 0;
    return display->PixelAt(x, y, dir + "/desktop.png", p) && (p & 0xFF) > ((p >> 16) & 0xFF);
  }

  std::string dir;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<ChildProcess> game;
};

TEST_F(GameWindow, TheLoadingScreenGivesWayToTheTitleAfterAClick) {
  game = std::make_unique<ChildProcess>(std::vector<std::string>{SALTMERE_PATH, "--windowed"}, Env(), false);
  ASSERT_TRUE(game->Started());
  int g[4] = {0, 0, 0, 0};
  ASSERT_TRUE(display->FindWindow("Saltmere Zirove", g)) << "the game's window did not appear";
  const int scale = g[2] / 640;
  ASSERT_GE(scale, 1);
  auto at = [&](Spot s) { return std::pair(g[0] + s.x * scale, g[1] + s.y * scale); };
  auto [probeX, probeY] = at(kProbe);
  EXPECT_FALSE(Wooden(probeX, probeY)) << "the loading screen's sea";
  auto [linkX, linkY] = at(PLAY_LINK);
  bool title = false;
  // The link is offered once loading is done; until then a click does nothing.
  for (int i = 0; i < 40 && !title; ++i) {
    display->X({"xdotool", "mousemove", std::to_string(linkX), std::to_string(linkY), "click", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    title = Wooden(probeX, probeY);
  }
  EXPECT_TRUE(title) << "the title never came";
  if (const char* keep = std::getenv("SALTMERE_KEEP_WINDOW_SHOT"))
    fs::copy_file(dir + "/desktop.png", keep, fs::copy_options::overwrite_existing);
  game.reset();  // SIGTERM: the game closes as its window's button would
  EXPECT_TRUE(fs::exists(dir + "/config/Quillfox/Saltmere/settings.txt"))
      << "the player's folders follow XDG";
}

// A game played in the real window from a journal: into a game on the easy wheel, a move north
// with the Up key (held over a logic tick, as the board polls keys), a click on the cell south
// of the ship, a broadside with Space, the mouse back on the ship; then the window's own picture. It shows the board exactly as the same journal
// shows it without a window.
TEST_F(GameWindow, AGameIsPlayedWithKeysAndClicks) {
  const std::string journal = dir + "/play.journal";
  std::ofstream(journal) << JournalText(5)
                                .ToGame(1)
                                .Line(700, "key " + std::to_string(Platform::VK_UP) + " down")
                                .Line(703, "key " + std::to_string(Platform::VK_UP) + " up")
                                .Click(1000, kSouthOfStart)
                                .Line(1300, "key " + std::to_string(Platform::VK_SPACE) + " down")
                                .Line(1303, "key " + std::to_string(Platform::VK_SPACE) + " up")
                                .Line(1330, "move " + std::to_string(kSouthOfStart.x) + " " +
                                                std::to_string(kSouthOfStart.y))
                                .Line(1345, "shot " + dir + "/shot.png")
                                .Line(1350, "end")
                                .Text();
  auto replay = [&](bool window, const std::string& picture) {
    std::vector<std::string> argv = {SALTMERE_PATH, "--replay", journal};
    if (!window) argv.push_back("--headless");
    ChildProcess run(argv, Env(), false);
    int status = -1;
    EXPECT_TRUE(run.Wait(120000, &status)) << (window ? "window" : "headless");
    EXPECT_EQ(status, 0) << (window ? "window" : "headless");
    fs::rename(dir + "/shot.png", dir + "/" + picture);
    // The game left is saved at the end: the next run starts afresh, not with a continue question.
    fs::remove_all(dir + "/data");
    fs::remove_all(dir + "/config");
  };
  replay(false, "headless.png");
  replay(true, "window.png");
  std::vector<uint32_t> inWindow, headless;
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_TRUE(Platform::ReadPng(dir + "/window.png", inWindow, w1, h1));
  ASSERT_TRUE(Platform::ReadPng(dir + "/headless.png", headless, w2, h2));
  EXPECT_EQ(w1, 640);
  EXPECT_EQ(h1, 480);
  EXPECT_TRUE(inWindow == headless) << "the window's board differs from the headless one";
  if (const char* keep = std::getenv("SALTMERE_KEEP_WINDOW_SHOT"))
    fs::copy_file(dir + "/window.png", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace Saltmere::testing
