// Presenting in a real X11 window on a virtual server: the server scales the picture, and the
// desktop then shows exactly the picture doubled, pixel for pixel, first whole and then after
// a present of one changed part. Skipped when Xvfb, xdotool or ImageMagick's import is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/PngFile.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/ScopedEnv.h"
#include "tests/tools/sampler/VirtualDisplay.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Every pixel of the picture differs from its neighbours, so a sample off by one shows.
uint32_t Pattern(int x, int y, int seed) {
  return (static_cast<uint32_t>(x * 3 + seed) & 0xFF) << 16 | (static_cast<uint32_t>(y * 5) & 0xFF) << 8 |
         (static_cast<uint32_t>((x ^ y) + seed) & 0xFF);
}

void Paint(Surface& picture, const PixelRect& area, int seed) {
  uint8_t* pixels = picture.Lock();
  for (int y = area.y; y < area.y + area.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * picture.Pitch());
    for (int x = area.x; x < area.x + area.width; ++x) row[x] = Pattern(x, y, seed);
  }
  picture.Unlock();
}

class WindowPresenting : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<VirtualDisplay>(160);
    if (!server->Unavailable().empty()) GTEST_SKIP() << server->Unavailable();
    auto env = server->Env();
    env["SDL_VIDEODRIVER"] = "x11";
    for (const auto& [name, value] : env) environment.push_back(std::make_unique<ScopedEnv>(name, value));
    shot = (fs::temp_directory_path() / ("saltmere-present-" + std::to_string(getpid()) + ".png")).string();
  }
  void TearDown() override {
    display.reset();
    window.reset();
    backend.reset();
    server.reset();
    environment.clear();  // other tests in this program choose their own video driver
    std::error_code ec;
    fs::remove(shot, ec);
  }
  // Lets the window's events through, then gives the server a moment to show what it was sent.
  void Settle() {
    Event event;
    for (int i = 0; i < 20; ++i) {
      while (backend->PollEvent(event)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Compares the window's pixels on the desktop with the picture doubled; "" when they agree.
  std::string Mismatch(const Surface& picture) {
    int geometry[4] = {0, 0, 0, 0};
    if (!server->FindWindow("present", geometry)) return "no window";
    server->X({"import", "-window", "root", shot});
    std::vector<uint32_t> desktop;
    int w = 0, h = 0;
    if (!ReadPng(shot, desktop, w, h)) return "no screenshot";
    const int scale = geometry[2] / kWidth;
    if (scale != 2 || geometry[3] != kHeight * 2) return "window of " + std::to_string(geometry[2]) + " pixels";
    if (geometry[0] < 0 || geometry[1] < 0 || geometry[0] + geometry[2] > w || geometry[1] + geometry[3] > h)
      return "window off the desktop";
    for (int wy = 0; wy < geometry[3]; ++wy) {
      const auto* row = reinterpret_cast<const uint32_t*>(picture.Pixels() + static_cast<size_t>(wy / 2) * picture.Pitch());
      for (int wx = 0; wx < geometry[2]; ++wx) {
        const uint32_t shown = desktop[static_cast<size_t>(geometry[1] + wy) * w + geometry[0] + wx];
        // The screenshot has red in the low byte, the picture in the third.
        const uint32_t want = row[wx / 2];
        const uint32_t got = (shown & 0xFF) << 16 | (shown & 0xFF00) | ((shown >> 16) & 0xFF);
        if (got != (want & 0xFFFFFF))
          return "window pixel (" + std::to_string(wx) + ", " + std::to_string(wy) + ") differs";
      }
    }
    return "";
  }

  std::unique_ptr<VirtualDisplay> server;
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Window> window;
  std::unique_ptr<Display> display;
  std::string shot;
  std::vector<std::unique_ptr<ScopedEnv>> environment;
};

TEST_F(WindowPresenting, TheServerShowsThePictureDoubledWholeAndAfterAChangedPart) {
  backend = std::make_unique<SdlBackend>();
  window = backend->CreateWindow({"present", kWidth, kHeight, false});
  ASSERT_TRUE(window) << backend->LastError();
  window->Show();
  display = backend->CreateDisplay(*window);
  ASSERT_TRUE(display);
  ASSERT_TRUE(display->SetCooperativeLevel(false)) << backend->LastError();
  ASSERT_TRUE(display->CreatePrimarySurface(kWidth, kHeight, false));
  Settle();
  std::string why;
  ASSERT_TRUE(static_cast<SdlWindow&>(*window).ServerScaling(kWidth, kHeight, why)) << why;

  Surface picture(kWidth, kHeight, PixelFormat::Xrgb8888(), false);
  Paint(picture, {0, 0, kWidth, kHeight}, 0);
  ASSERT_TRUE(display->Present(picture, {0, 0, kWidth, kHeight})) << backend->LastError();
  Settle();
  EXPECT_EQ(Mismatch(picture), "") << "whole";

  // Only the part said to have changed is looked at and sent; the rest stays as shown.
  const PixelRect part{101, 203, 37, 21};
  Paint(picture, part, 77);
  ASSERT_TRUE(display->Present(picture, part)) << backend->LastError();
  Settle();
  EXPECT_EQ(Mismatch(picture), "") << "after a changed part";
}

}  // namespace
}  // namespace Platform
