// The crash window in a real window on a virtual X server: it shows the report, and "Exit"
// ends it.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/PngFile.h"
#include "tests/platform/TempDir.h"
#include "tests/tools/sampler/ChildProcess.h"
#include "tests/tools/sampler/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

// The fixture skips every test when the virtual display cannot start.
class CrashWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.Unavailable().empty()) GTEST_SKIP() << screen.Unavailable();
  }
  // Releases the viewer process at TearDown, before the fixture's other members go.
  void TearDown() override { viewer.reset(); }
  std::map<std::string, std::string> Env() const {
    return screen.Env({{"SALTMERE_USER_DIR", dir + "/user"}, {"SALTMERE_CONFIG_DIR", dir + "/config"}});
  }
  // Dark pixels (text) in a rectangle of the screen, from a fresh screenshot.
  int DarkPixels(int x, int y, int w, int h) {
    // A fresh screenshot of the virtual display's root window, taken with ImageMagick's import.
    const std::string shot = dir + "/shot.png";
    screen.X({"import", "-window", "root", shot});
    std::vector<uint32_t> pixels;
    int sw = 0, sh = 0;
    if (!Platform::ReadPng(shot, pixels, sw, sh)) return -1;
    int dark = 0;
    // The rectangle is clipped to the screenshot, and an unreadable PNG gives -1.
    for (int py = std::max(y, 0); py < std::min(y + h, sh); ++py)
      for (int px = std::max(x, 0); px < std::min(x + w, sw); ++px) {
        uint32_t p = pixels[static_cast<size_t>(py) * sw + px];
        // A pixel is dark when all three 8-bit channels are under 80.
        if ((p & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && ((p >> 16) & 0xFF) < 80) ++dark;
      }
    return dark;
  }

  TempDir scratch;
  const std::string dir = scratch.Path();
  VirtualDisplay screen{180};  // apart from the other window tests' displays
  std::unique_ptr<ChildProcess> viewer;
};

TEST_F(CrashWindow, ShowsTheReportAndExitEndsIt) {
  const std::string report = dir + "/crash.txt";
  {
    std::ofstream out(report);
    out << "Exception: Access Violation (code 0xc0000005) at address 00005555DEADBEEF in thread 1\n";
    // Forty frame lines overflow the report box, so it holds text from top to bottom.
    for (int i = 0; i < 40; ++i) out << "00005555DEADBE" << i << " frame " << i << "\n";
  }
  viewer = std::make_unique<ChildProcess>(
      std::vector<std::string>{CRASH_PROBE_PATH, "--crash-report", report}, Env(), false);
  ASSERT_TRUE(viewer->Started());
  int g[4] = {0, 0, 0, 0};
  ASSERT_TRUE(screen.FindWindow("Fatal Error!", g)) << "the crash window did not appear";
  // The window is 400 by 300 at scale 1, so its width gives the scale and its height must match. g
  // holds x, y, width and height.
  const int scale = g[2] / 400;
  ASSERT_GE(scale, 1);
  EXPECT_EQ(g[3], 300 * scale);
  // The report box (8, 78, 384 x 182) fills with text; the space below the button stays empty.
  int text = 0;
  // Polls every 100 ms, up to about 3 seconds, until the box shows at least 200 dark pixels.
  for (int i = 0; i < 30 && text < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    text = DarkPixels(g[0] + 10 * scale, g[1] + 80 * scale, 360 * scale, 170 * scale);
  }
  EXPECT_GE(text, 200) << "no report text in the window";
  // A 5-pixel strip at y 294, below the button, must stay empty.
  EXPECT_EQ(DarkPixels(g[0] + 10 * scale, g[1] + 294 * scale, 380 * scale, 5 * scale), 0);

  // The point the test clicks as Exit, in unscaled window coordinates times the scale.
  const int exitX = g[0] + 200 * scale, exitY = g[1] + 280 * scale;
  screen.X({"xdotool", "mousemove", std::to_string(exitX), std::to_string(exitY)});
  screen.X({"xdotool", "click", "1"});
  int exitCode = -1;
  EXPECT_TRUE(viewer->Wait(10000, &exitCode)) << "Exit did not end the crash window";
  EXPECT_EQ(exitCode, 0);
  // Closing with Exit must also leave the game's settings file unwritten.
  EXPECT_FALSE(fs::exists(dir + "/config/settings.txt")) << "the game's settings were written";
}

}  // namespace
