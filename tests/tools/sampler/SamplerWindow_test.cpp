// The sampler in a real window on a virtual X server: the window is the logical screen scaled by
// a whole factor, pixels stay sharp, a click changes what is shown, and Escape ends the program.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

#include "tests/tools/sampler/ChildProcess.h"
#include "tests/tools/sampler/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// Where the sampler puts things, in logical pixels (SamplerApp's layout).
constexpr int PAD_X = 40, PAD_Y = 100, PAD_SIZE = 120;
constexpr Rgb PAD_FIRST{200, 40, 40}, PAD_SECOND{40, 180, 60}, BACKDROP{20, 34, 62};

class SamplerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display = std::make_unique<VirtualDisplay>(90);
    if (!display->Unavailable().empty()) GTEST_SKIP() << display->Unavailable();
    std::string pattern = (fs::temp_directory_path() / "saltmere-sampler-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    sampler.reset();
    display.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  std::map<std::string, std::string> Env() {
    return display->Env({{"SALTMERE_CONFIG_DIR", dir + "/config"}, {"SALTMERE_USER_DIR", dir + "/user"}});
  }
  std::string X(std::vector<std::string> args) { return display->X(args); }
  bool FindWindow(int geometry[4]) { return display->FindWindow("Saltmere Sampler", geometry); }
  Rgb PixelAt(int x, int y) {
    uint32_t p = 0;
    if (!display->PixelAt(x, y, dir + "/shot.png", p)) return {-1, -1, -1};
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>((p >> 16) & 0xFF)};
  }
  // Screenshots until the pixel shows `expected` (the program draws on its own time).
  Rgb AwaitPixel(int x, int y, Rgb expected) {
    Rgb seen{};
    for (int i = 0; i < 30; ++i) {
      seen = PixelAt(x, y);
      if (seen == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return seen;
  }

  std::string dir;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<ChildProcess> sampler;
};

TEST_F(SamplerWindow, ShowsScaledSharpAndAnswersAClickAndEscape) {
  sampler = std::make_unique<ChildProcess>(std::vector<std::string>{SAMPLER_PATH}, Env(), false);
  ASSERT_TRUE(sampler->Started());
  int g[4] = {0, 0, 0, 0};
  ASSERT_TRUE(FindWindow(g)) << "the sampler's window did not appear";
  // 1600 x 1200 holds the 640 x 480 screen twice over, not three times.
  int scale = g[2] / 640;
  EXPECT_EQ(scale, 2);
  EXPECT_EQ(g[2], 640 * scale);
  EXPECT_EQ(g[3], 480 * scale);
  auto screen = [&](int lx, int ly) { return std::pair(g[0] + lx * scale, g[1] + ly * scale); };

  auto [padX, padY] = screen(PAD_X + PAD_SIZE / 2, PAD_Y + PAD_SIZE / 2);
  EXPECT_EQ(AwaitPixel(padX, padY, PAD_FIRST), PAD_FIRST);
  // Nearest sampling at a whole factor: the pad's corner starts exactly on a screen pixel.
  auto [cornerX, cornerY] = screen(PAD_X, PAD_Y);
  EXPECT_EQ(PixelAt(cornerX, cornerY), PAD_FIRST);
  EXPECT_EQ(PixelAt(cornerX - 1, cornerY - 1), BACKDROP);

  X({"xdotool", "mousemove", std::to_string(padX), std::to_string(padY), "click", "1"});
  EXPECT_EQ(AwaitPixel(padX, padY, PAD_SECOND), PAD_SECOND);

  X({"xdotool", "key", "Escape"});
  int exitCode = -1;
  EXPECT_TRUE(sampler->Wait(10000, &exitCode)) << "Escape did not end the sampler";
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(fs::exists(dir + "/config")) << "settings were not written at the clean exit";
}

}  // namespace
