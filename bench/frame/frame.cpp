// The cost of one full frame: a full-screen picture drawn into the screen image, then presented.
// Runs on the headless backend, so presenting is the copy into the primary surface and the read
// of the shown picture; a real window adds the texture upload.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "platform/Backend.h"

namespace {

using namespace Zestral;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// OPAQUE_SURFACE keeps alpha 255 on every pixel, KEYED_SURFACE sets it to 0 on alternate 32-pixel
// squares of a checkerboard, and TRANSLUCENT ramps it along the diagonals.
enum class Picture { OPAQUE_SURFACE, KEYED_SURFACE, TRANSLUCENT };

std::vector<uint32_t> MakePixels(Picture kind) {
  std::vector<uint32_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t alpha = 255;
      // Odd square sums clear the alpha. For example, x=40, y=10 gives 1+0=1, so alpha is 0, while
      // x=40, y=40 gives 1+1=2, so alpha stays 255.
      if (kind == Picture::KEYED_SURFACE && (x / 32 + y / 32) % 2) alpha = 0;
      // For example, x=300, y=10 gives 310 % 256 = 54.
      if (kind == Picture::TRANSLUCENT) alpha = (x + y) % 256;
      // Alpha goes in the top byte, then the low bytes of x, y and x^y, so every pixel of one kind
      // differs only by position.
      pixels[y * kWidth + x] = (alpha << 24) | ((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x ^ y) & 0xFF);
    }
  }
  return pixels;
}

void Frame(benchmark::State& state, bool windowed, Picture kind) {
  Platform::SelectBackend(Platform::BackendKind::HEADLESS);
  auto window = Platform::GetBackend().CreateWindow({"bench", kWidth, kHeight, !windowed});
  DDInterface dd(kWidth, kHeight);
  // If the display cannot be set up, the benchmark is marked skipped and returns before any timed
  // iteration.
  if (dd.Init(window.get(), windowed) != DDInterface::RESULT_OK) {
    state.SkipWithError("display not set up");
    return;
  }
  DDImage picture(&dd);
  const std::vector<uint32_t> pixels = MakePixels(kind);
  // Pixels are set and the surface is built once, outside the loop, so only clearing, drawing and
  // presenting are timed.
  picture.SetBits(pixels.data(), kWidth, kHeight);
  picture.BuildSurface();
  const Rect whole(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    // Clearing to black each frame makes keyed and translucent pictures blend onto the same
    // background every iteration instead of onto the previous frame.
    dd.GetScreenImage()->FillRect(whole, Color(0, 0, 0), DRAWMODE_NORMAL);
    dd.GetScreenImage()->Blt(&picture, 0, 0, whole, Color::White, DRAWMODE_NORMAL);
    if (!dd.Redraw()) state.SkipWithError("present failed");
  }
  // One item per iteration, so items per second reads as frames per second.
  state.SetItemsProcessed(state.iterations());
}

void BM_Frame_Window32_Opaque(benchmark::State& s) { Frame(s, true, Picture::OPAQUE_SURFACE); }
void BM_Frame_Window32_Keyed(benchmark::State& s) { Frame(s, true, Picture::KEYED_SURFACE); }
void BM_Frame_Window32_Translucent(benchmark::State& s) { Frame(s, true, Picture::TRANSLUCENT); }
void BM_Frame_FullScreen16_Opaque(benchmark::State& s) { Frame(s, false, Picture::OPAQUE_SURFACE); }
void BM_Frame_FullScreen16_Translucent(benchmark::State& s) { Frame(s, false, Picture::TRANSLUCENT); }

BENCHMARK(BM_Frame_Window32_Opaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_Window32_Keyed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_Window32_Translucent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_FullScreen16_Opaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_FullScreen16_Translucent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
