// The game in a real window on a virtual X server: it starts on the loading screen, a click on
// the play link brings the title, and a screenshot of the desktop shows it. Skipped when Xvfb,
// xdotool or ImageMagick's import is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/PngFile.h"
#include "tests/app/GameAppFixture.h"
#include "tests/tools/sampler/ChildProcess.h"

namespace Saltmere::testing {
namespace {

namespace fs = std::filesystem;

// A spot of the screen that is sea on the loading screen and wood on the side panel.
constexpr Spot kProbe{10, 300};

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed: the window test cannot run";
    std::string pattern = (fs::temp_directory_path() / "saltmere-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    if (!StartServer()) GTEST_SKIP() << "no X server could be started with Xvfb";
  }
  void TearDown() override {
    game.reset();
    server.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  bool StartServer() {
    for (int n = 140; n < 180; ++n) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      display = ":" + std::to_string(n);
      server = std::make_unique<ChildProcess>(
          std::vector<std::string>{"Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"},
          std::map<std::string, std::string>{}, true);
      for (int i = 0; i < 100 && server->Running(); ++i) {
        if (fs::exists(socket)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      server.reset();
    }
    return false;
  }
  std::map<std::string, std::string> Env() {
    return {{"DISPLAY", display},          {"SDL_VIDEODRIVER", "x11"},
            {"SALTMERE_HEADLESS", "0"},    {"SDL_AUDIODRIVER", "dummy"},
            {"XDG_CONFIG_HOME", dir + "/config"}, {"XDG_DATA_HOME", dir + "/data"},
            {"SALTMERE_CONFIG_DIR", ""},   {"SALTMERE_USER_DIR", ""},
            {"ASAN_OPTIONS", "detect_leaks=0"}};
  }
  std::string X(std::vector<std::string> args) { return RunAndCapture(args, Env(), 10000); }
  bool FindWindow(int geometry[4]) {
    std::istringstream ids(X({"xdotool", "search", "--sync", "--name", "Saltmere Zirove"}));
    std::string first;
    if (!(ids >> first)) return false;
    std::istringstream shell(X({"xdotool", "getwindowgeometry", "--shell", first}));
    const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    int found = 0;
    for (std::string line; std::getline(shell, line);)
      for (int k = 0; k < 4; ++k)
        if (line.rfind(keys[k], 0) == 0) {
          geometry[k] = std::stoi(line.substr(std::string(keys[k]).size()));
          ++found;
        }
    return found == 4;
  }
  // The desktop's pixel, red in bits 0-7.
  uint32_t PixelAt(int x, int y) {
    X({"import", "-window", "root", shot});
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!Platform::ReadPng(shot, pixels, w, h) || x >= w || y >= h) return 0;
    return pixels[static_cast<size_t>(y) * w + x];
  }
  static bool Wooden(uint32_t p) { return (p & 0xFF) > ((p >> 16) & 0xFF); }

  std::string dir, display, shot;
  std::unique_ptr<ChildProcess> server, game;
};

TEST_F(GameWindow, TheLoadingScreenGivesWayToTheTitleAfterAClick) {
  shot = dir + "/desktop.png";
  game = std::make_unique<ChildProcess>(std::vector<std::string>{SALTMERE_PATH, "--windowed"}, Env(), false);
  ASSERT_TRUE(game->Started());
  int g[4] = {0, 0, 0, 0};
  ASSERT_TRUE(FindWindow(g)) << "the game's window did not appear";
  const int scale = g[2] / 640;
  ASSERT_GE(scale, 1);
  auto at = [&](Spot s) { return std::pair(g[0] + s.x * scale, g[1] + s.y * scale); };
  auto [probeX, probeY] = at(kProbe);
  EXPECT_FALSE(Wooden(PixelAt(probeX, probeY))) << "the loading screen's sea";
  auto [linkX, linkY] = at(PLAY_LINK);
  bool title = false;
  // The link is offered once loading is done; until then a click does nothing.
  for (int i = 0; i < 40 && !title; ++i) {
    X({"xdotool", "mousemove", std::to_string(linkX), std::to_string(linkY), "click", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    title = Wooden(PixelAt(probeX, probeY));
  }
  EXPECT_TRUE(title) << "the title never came";
  if (const char* keep = std::getenv("SALTMERE_KEEP_WINDOW_SHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  X({"xdotool", "key", "alt+F4"});
  game.reset();  // SIGTERM if it is still there: closes as the window's button does
  EXPECT_TRUE(fs::exists(dir + "/config/Quillfox/Saltmere/settings.txt")) << "the player's folders follow XDG";
}

}  // namespace
}  // namespace Saltmere::testing
