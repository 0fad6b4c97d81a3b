// The memory image's blits and fills against pixman (and SDL2's alpha blit, and memcpy) on the
// same pixels, on a 640 x 480 screen. After the usual table, prints our time over theirs.
//
// Sources: a 128 x 128 sprite of about 30% transparent, 50% opaque and 20% partial pixels in
// blobs, tiled over the screen; the same mix chosen per pixel; a full-screen partial-alpha image.
// Also the surface blit of a grid-like, mostly transparent picture: run bytes against sparse form.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <pixman.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/ColdCaches.h"
#include "bench/TimesReporter.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SurfaceRoutines.h"

using namespace Zestral;

namespace {

// A 128 x 128 sprite tiles the 640 x 480 screen as 5 columns by 4 rows, the last row clipped to
// 480 - 3 * 128 = 96 pixels.
constexpr int W = 640, H = 480, SPRITE = 128;

// Makes one pixel of class cls, from 0 to 9: classes 0 to 2 get alpha 0, 3 to 7 get 255, and 8 and
// 9 get 1 to 254, which gives the 30/50/20 mix when cls is uniform. The colour bits are random in
// every class, transparent ones included.
uint32_t Pixel(std::mt19937& gen, int cls) {
  uint32_t a = cls < 3 ? 0 : cls < 8 ? 255 : 1 + gen() % 254;
  return (gen() & 0x00FFFFFF) | (a << 24);
}

std::vector<uint32_t> BlobSprite() {
  std::mt19937 gen(1);
  std::vector<uint32_t> px(SPRITE * SPRITE);
  // Blobs of 8 x 8 cells: each cell one class, so runs are long and rows change class rarely.
  std::vector<int> cell(16 * 16);
  for (int& c : cell) c = gen() % 10;
  // Pixel (x 20, y 9) falls in cell 1 * 16 + 2 = 18; the 16 x 16 cells of 8 pixels cover the 128 x
  // 128 sprite exactly.
  for (int y = 0; y < SPRITE; ++y)
    for (int x = 0; x < SPRITE; ++x) px[y * SPRITE + x] = Pixel(gen, cell[(y / 8) * 16 + x / 8]);
  return px;
}

std::vector<uint32_t> RandomSprite() {
  std::mt19937 gen(2);
  std::vector<uint32_t> px(SPRITE * SPRITE);
  // Each pixel draws its own class, so runs of one class are short.
  for (uint32_t& p : px) p = Pixel(gen, gen() % 10);
  return px;
}

std::vector<uint32_t> FullPartial() {
  std::mt19937 gen(3);
  std::vector<uint32_t> px(W * H);
  // Alpha is 1 to 254, never 0 or 255, so no pixel is fully opaque or fully transparent.
  for (uint32_t& p : px) p = (gen() & 0x00FFFFFF) | ((1 + gen() % 254) << 24);
  return px;
}

// Seeded the same on every call, so each benchmark starts from identical pixels. Alpha is 255
// unless withAlpha is set; then it is random from 0 to 255.
std::vector<uint32_t> Screen(bool withAlpha) {
  std::mt19937 gen(4);
  std::vector<uint32_t> px(W * H);
  for (uint32_t& p : px) p = (gen() & 0x00FFFFFF) | ((withAlpha ? gen() % 256 : 255u) << 24);
  return px;
}

struct Source {
  const char* name;
  std::vector<uint32_t> pixels;
  int width, height;
};

// Built on first call and shared by every benchmark after that.
const std::vector<Source>& Sources() {
  static const std::vector<Source> sources = {
      {"blob", BlobSprite(), SPRITE, SPRITE},
      {"random", RandomSprite(), SPRITE, SPRITE},
      {"full", FullPartial(), W, H},
  };
  return sources;
}

// Calls draw(x, y, w, h) for each tile of a source over the screen, clipped at the edges.
template <typename Draw>
void Tiles(const Source& s, Draw draw) {
  // Steps by the source size. The full-screen source is a single tile and a sprite makes 20; tiles
  // at the edge get what is left, such as h 96 on the bottom row of sprites.
  for (int y = 0; y < H; y += s.height)
    for (int x = 0; x < W; x += s.width) draw(x, y, std::min(s.width, W - x), std::min(s.height, H - y));
}

// ---- ours -------------------------------------------------------------------------------

enum class Op { OPAQUE, BLEND, TINTED, ADDITIVE };

// Tiles the source over the screen with our blitter. Only BLEND draws onto a screen with alpha;
// the other three draw onto an opaque one, and TINTED alone uses a colour other than white.
void Ours(benchmark::State& state, const Source& s, Op op) {
  MemoryImage src, dest;
  src.SetBits(s.pixels.data(), s.width, s.height);
  std::vector<uint32_t> screen = Screen(op == Op::BLEND);
  dest.SetBits(screen.data(), W, H);
  if (op == Op::BLEND) dest.SetImageMode(true, true);
  Color color = op == Op::TINTED ? Color(200, 150, 100, 200) : Color::White;
  DrawMode mode = op == Op::ADDITIVE ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL;
  for (auto _ : state) {
    if (op == Op::BLEND) {  // blending into alpha changes it: start each round from the same screen
      state.PauseTiming();
      std::memcpy(dest.GetBits(), screen.data(), screen.size() * 4);
      state.ResumeTiming();
    }
    Tiles(s, [&](int x, int y, int w, int h) { dest.Blt(&src, x, y, Rect(0, 0, w, h), color, mode); });
    benchmark::DoNotOptimize(dest.GetBits());
  }
}

// Registered with alpha 255 and with alpha 128: an opaque fill and a translucent one over the
// whole opaque screen.
void OursFill(benchmark::State& state, int alpha) {
  MemoryImage dest;
  std::vector<uint32_t> screen = Screen(false);
  dest.SetBits(screen.data(), W, H);
  for (auto _ : state) {
    dest.FillRect(Rect(0, 0, W, H), Color(90, 160, 30, alpha), DRAWMODE_NORMAL);
    benchmark::DoNotOptimize(dest.GetBits());
  }
}

// Stretches the 128 x 128 blob sprite over the screen, 5 times across and 3.75 times down. The
// fast flag goes straight to StretchBlt and is paired with pixman's nearest filter; the other case
// is paired with bilinear.
void OursStretch(benchmark::State& state, bool fast) {
  const Source& s = Sources()[0];
  MemoryImage src, dest;
  src.SetBits(s.pixels.data(), s.width, s.height);
  std::vector<uint32_t> screen = Screen(false);
  dest.SetBits(screen.data(), W, H);
  for (auto _ : state) {
    dest.StretchBlt(&src, Rect(0, 0, W, H), FRect(0, 0, SPRITE, SPRITE), Color::White, DRAWMODE_NORMAL, fast);
    benchmark::DoNotOptimize(dest.GetBits());
  }
}

// A picture like the board's grid: 473 x 480, translucent lines 4 pixels wide every 42 pixels
// both ways (about a sixth of its pixels), blitted untinted onto a 32-bit display surface (red
// high), through the run-length bytes or the sparse form; with the caches warm, or with the
// picture driven out of them before each round as after the game's sleep between frames (the
// screen is read again first: on the board the water is drawn over it just before).
void OursSurfaceGrid(benchmark::State& state, bool sparse, bool cold) {
  constexpr int GW = 473, GH = 480;
  std::vector<uint32_t> grid(GW * GH, 0);
  for (int y = 0; y < GH; ++y)
    for (int x = 0; x < GW; ++x)
      if (x % 42 < 4 || y % 42 < 4) grid[y * GW + x] = 0x60C0E0F0u + static_cast<uint32_t>((x + y) % 16);
  MemoryImage picture;
  picture.SetBits(grid.data(), GW, GH);
  SurfaceRoutines::PixelSource src;
  src.bits = picture.GetBits();
  src.runs = picture.GetAlphaRuns();
  src.sparse = sparse ? picture.GetSparsePixels() : nullptr;
  src.width = GW;
  src.height = GH;
  if (sparse && !src.sparse) state.SkipWithError("the grid got no sparse form");
  NativeFormat format;
  format.Set(Platform::PixelFormat::Xrgb8888());
  std::vector<uint32_t> screen = Screen(false);
  // The screen vector viewed as bytes: 640 x 480 with a stride of W * 4 bytes, in the format set
  // just above.
  const SurfaceRoutines::View view{reinterpret_cast<uint8_t*>(screen.data()), W * 4, W, H, &format};
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      EvictCaches();
      // The sum goes through DoNotOptimize so the read of the screen is not dropped.
      benchmark::DoNotOptimize(std::accumulate(screen.begin(), screen.end(), uint32_t{0}));
      state.ResumeTiming();
    }
    // The picture is placed at x = 640 - 473 = 167, against the right edge and fully on screen.
    SurfaceRoutines::BlitNormal(view, W - GW, 0, src, Rect(0, 0, GW, GH), Color::White);
    benchmark::DoNotOptimize(screen.data());
  }
  if (sparse) state.counters["sparse KiB"] = static_cast<double>(src.sparse->Bytes()) / 1024;
}

// ---- pixman -----------------------------------------------------------------------------

std::vector<uint32_t> Premultiplied(const std::vector<uint32_t>& px) {
  // Returns a copy with each colour channel multiplied by alpha, as pixman's a8r8g8b8 expects.
  // Each channel becomes c * a / 255 rounded down, so 200 at alpha 128 gives 100, and alpha 0
  // gives black.
  std::vector<uint32_t> out(px.size());
  for (size_t i = 0; i < px.size(); ++i) {
    uint32_t p = px[i], a = p >> 24;
    uint32_t r = (p & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = ((p >> 16) & 0xFF) * a / 255;
    out[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  return out;
}

// Wraps caller-owned pixels in a pixman image that draws into them directly. The vector must
// outlive the image; the destructor drops the image's reference.
struct PixmanImage {
  PixmanImage(pixman_format_code_t format, std::vector<uint32_t>& px, int w, int h)
      : image(pixman_image_create_bits(format, w, h, px.data(), w * 4)) {}
  ~PixmanImage() { pixman_image_unref(image); }
  pixman_image_t* image;
};

void Pixman(benchmark::State& state, const Source& s, pixman_op_t op, pixman_format_code_t destFormat) {
  // The screen has alpha only for an a8r8g8b8 destination, matching Ours with BLEND, and it is
  // premultiplied like the source.
  std::vector<uint32_t> srcPx = Premultiplied(s.pixels), screen = Screen(destFormat == PIXMAN_a8r8g8b8);
  std::vector<uint32_t> destPx = Premultiplied(screen);
  PixmanImage src(PIXMAN_a8r8g8b8, srcPx, s.width, s.height), dest(destFormat, destPx, W, H);
  // The screen is restored before each round only for OVER into a destination with alpha, the case
  // paired with ours/blend, which restores its own screen too.
  bool reset = destFormat == PIXMAN_a8r8g8b8 && op == PIXMAN_OP_OVER;
  std::vector<uint32_t> start = destPx;
  for (auto _ : state) {
    if (reset) {
      state.PauseTiming();
      std::memcpy(destPx.data(), start.data(), start.size() * 4);
      state.ResumeTiming();
    }
    Tiles(s, [&](int x, int y, int w, int h) {
      pixman_image_composite32(op, src.image, nullptr, dest.image, 0, 0, 0, 0, x, y, w, h);
    });
    benchmark::DoNotOptimize(destPx.data());
  }
}

void PixmanFill(benchmark::State& state, int alpha) {
  std::vector<uint32_t> destPx = Screen(false);
  PixmanImage dest(PIXMAN_x8r8g8b8, destPx, W, H);
  // Scales 8-bit values to pixman's 16 bits: multiplying by 257 maps 255 to 65535 and 128 to
  // 32896. The colour channels are also premultiplied, so red 90 at alpha 128 becomes 90 * 128 *
  // 257 / 255 = 11610.
  uint16_t a16 = static_cast<uint16_t>(alpha * 257);
  pixman_color_t color = {static_cast<uint16_t>(90 * alpha * 257 / 255), static_cast<uint16_t>(160 * alpha * 257 / 255),
                          static_cast<uint16_t>(30 * alpha * 257 / 255), a16};
  pixman_image_t* solid = pixman_image_create_solid_fill(&color);
  for (auto _ : state) {
    // The opaque case uses pixman_fill, whose stride of W counts 32-bit words, with the colour
    // packed into one word. The translucent case composites the solid image OVER the screen.
    if (alpha == 255)
      pixman_fill(destPx.data(), W, 32, 0, 0, W, H, 0xFF5AA01E);
    else
      pixman_image_composite32(PIXMAN_OP_OVER, solid, nullptr, dest.image, 0, 0, 0, 0, 0, 0, W, H);
    benchmark::DoNotOptimize(destPx.data());
  }
  pixman_image_unref(solid);
}

void PixmanStretch(benchmark::State& state, bool fast) {
  std::vector<uint32_t> srcPx = Premultiplied(Sources()[0].pixels), destPx = Screen(false);
  PixmanImage src(PIXMAN_a8r8g8b8, srcPx, SPRITE, SPRITE), dest(PIXMAN_x8r8g8b8, destPx, W, H);
  pixman_transform_t t;
  // pixman's transform maps screen coordinates to source ones, so the scale is source over screen:
  // 128 / 640 = 0.2 across and 128 / 480, about 0.27, down.
  pixman_transform_init_scale(&t, pixman_double_to_fixed(double(SPRITE) / W), pixman_double_to_fixed(double(SPRITE) / H));
  pixman_image_set_transform(src.image, &t);
  pixman_image_set_filter(src.image, fast ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src.image, nullptr, dest.image, 0, 0, 0, 0, 0, 0, W, H);
    benchmark::DoNotOptimize(destPx.data());
  }
}

// ---- SDL2 and memcpy --------------------------------------------------------------------

void Sdl(benchmark::State& state, const Source& s) {
  // The sprite is copied because the SDL surface takes a non-const pointer to its pixels. Both
  // vectors outlive the surfaces, which are freed at the end.
  std::vector<uint32_t> srcPx = s.pixels, destPx = Screen(false);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(srcPx.data(), s.width, s.height, 32, s.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dest = SDL_CreateRGBSurfaceWithFormatFrom(destPx.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
  // Without the blend mode, SDL_BlitSurface would copy the source rather than alpha-blend it over
  // the screen.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    Tiles(s, [&](int x, int y, int w, int h) {
      // A fresh rectangle is made for each tile, since SDL_BlitSurface writes the clipped
      // rectangle back into `to`.
      SDL_Rect from{0, 0, w, h}, to{x, y, w, h};
      SDL_BlitSurface(src, &from, dest, &to);
    });
    benchmark::DoNotOptimize(destPx.data());
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dest);
}

// The floor: each tile's rows are copied straight from the source, with no blending.
void Memcpy(benchmark::State& state, const Source& s) {
  std::vector<uint32_t> destPx = Screen(false);
  for (auto _ : state) {
    Tiles(s, [&](int x, int y, int w, int h) {
      for (int row = 0; row < h; ++row)
        std::memcpy(&destPx[(y + row) * W + x], &s.pixels[row * s.width], w * 4);
    });
    benchmark::DoNotOptimize(destPx.data());
  }
}

// ---- registration and the ratio table ---------------------------------------------------

struct Pair {
  std::string ours, theirs;
};
// Filled by Register and read by RatioReporter after the runs.
std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

// Registers every benchmark and each pair to compare. It runs before benchmark::Initialize, so the
// command-line filter sees all of them.
void Register() {
  for (const Source& s : Sources()) {
    std::string n = s.name;
    benchmark::RegisterBenchmark(("ours/opaque/" + n).c_str(), Ours, s, Op::OPAQUE);
    benchmark::RegisterBenchmark(("ours/blend/" + n).c_str(), Ours, s, Op::BLEND);
    benchmark::RegisterBenchmark(("ours/tinted/" + n).c_str(), Ours, s, Op::TINTED);
    benchmark::RegisterBenchmark(("ours/additive/" + n).c_str(), Ours, s, Op::ADDITIVE);
    benchmark::RegisterBenchmark(("pixman/over_x8r8g8b8/" + n).c_str(), Pixman, s, PIXMAN_OP_OVER, PIXMAN_x8r8g8b8);
    benchmark::RegisterBenchmark(("pixman/over_a8r8g8b8/" + n).c_str(), Pixman, s, PIXMAN_OP_OVER, PIXMAN_a8r8g8b8);
    benchmark::RegisterBenchmark(("pixman/add/" + n).c_str(), Pixman, s, PIXMAN_OP_ADD, PIXMAN_x8r8g8b8);
    benchmark::RegisterBenchmark(("sdl/blend/" + n).c_str(), Sdl, s);
    benchmark::RegisterBenchmark(("memcpy/" + n).c_str(), Memcpy, s);
    // ours/opaque is paired with pixman OVER onto x8r8g8b8, with SDL's blend and with memcpy;
    // ours/blend and ours/tinted are paired with OVER onto a8r8g8b8; ours/additive is paired with
    // pixman's ADD.
    Pairs().push_back({"ours/opaque/" + n, "pixman/over_x8r8g8b8/" + n});
    Pairs().push_back({"ours/opaque/" + n, "sdl/blend/" + n});
    Pairs().push_back({"ours/opaque/" + n, "memcpy/" + n});
    Pairs().push_back({"ours/blend/" + n, "pixman/over_a8r8g8b8/" + n});
    Pairs().push_back({"ours/blend/" + n, "sdl/blend/" + n});
    Pairs().push_back({"ours/tinted/" + n, "pixman/over_a8r8g8b8/" + n});
    Pairs().push_back({"ours/additive/" + n, "pixman/add/" + n});
  }
  for (bool cold : {false, true}) {
    const std::string c = cold ? "/cold" : "";
    auto* runs = benchmark::RegisterBenchmark(("ours/surface/grid/runs" + c).c_str(), OursSurfaceGrid, false, cold);
    auto* sparse = benchmark::RegisterBenchmark(("ours/surface/grid/sparse" + c).c_str(), OursSurfaceGrid, true, cold);
    // Cold rounds spend most of their time driving the caches out: a fixed number of them
    // (which the library adds to the names).
    if (cold) runs->Iterations(300), sparse->Iterations(300);
    // The pair names need the suffix too, or the lookup by run name misses the cold runs and their
    // line is left out.
    const std::string rounds = cold ? "/iterations:300" : "";
    Pairs().push_back({"ours/surface/grid/sparse" + c + rounds, "ours/surface/grid/runs" + c + rounds});
  }
  for (int alpha : {255, 128}) {
    std::string a = std::to_string(alpha);
    benchmark::RegisterBenchmark(("ours/fill/" + a).c_str(), OursFill, alpha);
    benchmark::RegisterBenchmark(("pixman/fill/" + a).c_str(), PixmanFill, alpha);
    Pairs().push_back({"ours/fill/" + a, "pixman/fill/" + a});
  }
  for (bool fast : {true, false}) {
    std::string f = fast ? "nearest" : "filtered";
    benchmark::RegisterBenchmark(("ours/stretch/" + f).c_str(), OursStretch, fast);
    benchmark::RegisterBenchmark(("pixman/stretch/" + f).c_str(), PixmanStretch, fast);
    Pairs().push_back({"ours/stretch/" + f, "pixman/stretch/" + f});
  }
}

// Prints the ratios after the usual output.
class RatioReporter : public TimesReporter {
 public:
  // Prints the library's own end of report first, then one line for each pair whose two runs both
  // left a time. Pairs whose runs were filtered out or skipped with an error are dropped silently.
  // A ratio below 1 means ours is faster.
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-24s %-28s %10s\n", "ours", "against", "ours/them");
    for (const Pair& p : Pairs())
      if (times.count(p.ours) && times.count(p.theirs))
        std::printf("%-24s %-28s %10.2f\n", p.ours.c_str(), p.theirs.c_str(), times[p.ours] / times[p.theirs]);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
