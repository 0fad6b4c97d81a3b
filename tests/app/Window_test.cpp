// The game in a real window on a virtual X server: it starts on the loading screen, a click on
// the play link brings the title, and a screenshot of the desktop shows it. Skipped when Xvfb,
// xdotool or ImageMagick's import is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/app/GameAppFixture.h"
#include "tests/tools/sampler/VirtualDisplay.h"

namespace Saltmere::testing {
namespace {

namespace fs = std::filesystem;

// A spot of the screen that is sea on the loading screen and wood on the side panel.
constexpr Spot kProbe{10, 300};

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

}  // namespace
}  // namespace Saltmere::testing
