// The colour arithmetic of every drawing path, hand-computed cases and exhaustive comparisons of
// the vectorised rows with the plain formulas.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"
#include "tests/framework/graphics/ImageFixtures.h"
#include "tests/framework/graphics/ReferencePixels.h"

using namespace Zestral;

namespace {

constexpr uint32_t Px(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return Ref::Pack(r, g, b, a); }

// A row of 7 equal pixels, so that both the four-wide loop and the single-pixel tail are used.
constexpr int ROW = 7;

struct BlitCase {
  const char* name;
  uint32_t dest;
  uint32_t src;
  Color color;
  DrawMode mode;
  uint32_t expected;
};

const BlitCase kBlitCases[] = {
    // Opaque destination, white: the opaque fast path.
    {"opaque source copied", Px(10, 20, 30, 255), Px(200, 100, 50, 255), Color::White,
     DRAWMODE_NORMAL, Px(200, 100, 50, 255)},
    {"transparent source keeps dest", Px(10, 20, 30, 255), Px(200, 100, 50, 0), Color::White,
     DRAWMODE_NORMAL, Px(10, 20, 30, 255)},
    {"half alpha onto opaque", Px(10, 20, 30, 255), Px(200, 100, 50, 128), Color::White,
     DRAWMODE_NORMAL, Px(105, 60, 40, 255)},
    // Every channel is two truncated terms on the fast path: 1*128/256 + 1*128/256 = 0.
    {"fast path truncates each term", Px(1, 1, 1, 255), Px(1, 1, 1, 128), Color::White,
     DRAWMODE_NORMAL, Px(0, 0, 0, 255)},
    // Tinted path: c' = (128, 64, 0), sa' = 128, w = 128.
    {"tinted onto opaque", Px(10, 20, 30, 255), Px(200, 100, 50, 255), Color(255, 128, 0, 128),
     DRAWMODE_NORMAL, Px(55, 22, 15, 255)},
    {"tinted alpha rounds to zero", Px(10, 20, 30, 77), Px(200, 100, 50, 1),
     Color(255, 255, 255, 254), DRAWMODE_NORMAL, Px(10, 20, 30, 77)},
    {"additive white saturates, keeps dest alpha", Px(10, 20, 30, 77), Px(255, 255, 255, 0),
     Color::White, DRAWMODE_ADDITIVE, Px(255, 255, 255, 77)},
    {"additive ignores source alpha", Px(100, 200, 0, 255), Px(100, 100, 3, 9), Color::White,
     DRAWMODE_ADDITIVE, Px(200, 255, 3, 255)},
    {"additive tinted", Px(10, 10, 10, 50), Px(200, 200, 200, 0), Color(255, 128, 0, 255),
     DRAWMODE_ADDITIVE, Px(209, 110, 10, 50)},
};

TEST(BlitArithmetic, HandComputedCasesOntoOpaqueDestination) {
  for (const BlitCase& c : kBlitCases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> dest(ROW, c.dest), src(ROW, c.src);
    MemoryImage d, s;
    d.SetBits(dest.data(), ROW, 1);
    s.SetBits(src.data(), ROW, 1);
    if ((c.dest >> 24) != 255) d.SetImageMode(false, true);
    d.Blt(&s, 0, 0, Rect(0, 0, ROW, 1), c.color, c.mode);
    for (int i = 0; i < ROW; ++i) EXPECT_EQ(d.GetBits()[i], c.expected) << "pixel " << i;
  }
}

struct BlendCase {
  const char* name;
  uint32_t dest;
  uint32_t src;
  uint32_t expected;
};

// Translucent blend, reached by a white blit onto a destination that has alpha.
const BlendCase kBlendCases[] = {
    // A = 128, w = 255: keeps the source alpha and ends slightly darker.
    {"over fully transparent", Px(0, 0, 0, 0), Px(200, 100, 50, 128), Px(199, 99, 49, 128)},
    {"over opaque", Px(10, 20, 30, 255), Px(200, 100, 50, 128), Px(105, 60, 40, 255)},
    // Red truncates two terms, green and blue one sum.
    {"red and green round differently", Px(1, 1, 1, 255), Px(1, 1, 1, 128), Px(0, 1, 1, 255)},
    // A = 100 + 155*50/255 = 130, w = 50*255/130 = 98.
    {"partial over partial", Px(40, 80, 120, 100), Px(240, 20, 0, 50), Px(115, 57, 74, 130)},
    {"zero source alpha", Px(1, 2, 3, 4), Px(200, 100, 50, 0), Px(1, 2, 3, 4)},
    {"zero over zero", Px(9, 8, 7, 0), Px(200, 100, 50, 0), Px(9, 8, 7, 0)},
};

TEST(BlitArithmetic, TranslucentBlendCases) {
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ref::Blend(c.dest, c.src, c.src >> 24), c.expected);
    std::vector<uint32_t> dest(ROW, c.dest), src(ROW, c.src);
    MemoryImage d, s;
    d.SetBits(dest.data(), ROW, 1);
    d.SetImageMode(true, true);
    s.SetBits(src.data(), ROW, 1);
    d.Blt(&s, 0, 0, Rect(0, 0, ROW, 1), Color::White, DRAWMODE_NORMAL);
    for (int i = 0; i < ROW; ++i) EXPECT_EQ(d.GetBits()[i], c.expected) << "pixel " << i;
  }
}

struct FillCase {
  const char* name;
  uint32_t dest;
  Color color;
  uint32_t expected;
};

const FillCase kFillCases[] = {
    {"opaque colour replaces", Px(1, 2, 3, 0), Color(9, 8, 7, 255), Px(9, 8, 7, 255)},
    {"half alpha blends", Px(10, 20, 30, 255), Color(200, 100, 50, 128), Px(105, 60, 40, 255)},
    {"half alpha over transparent", Px(0, 0, 0, 0), Color(200, 100, 50, 128), Px(199, 99, 49, 128)},
    // The weight's divisor would be 0: the pixel stays as it is.
    {"alpha 0 over alpha 0", Px(5, 6, 7, 0), Color(200, 100, 50, 0), Px(5, 6, 7, 0)},
    {"alpha 0 over opaque", Px(5, 6, 7, 255), Color(200, 100, 50, 0), Px(5, 6, 7, 255)},
};

TEST(FillArithmetic, CasesIgnoreDrawMode) {
  for (const FillCase& c : kFillCases) {
    for (DrawMode mode : {DRAWMODE_NORMAL, DRAWMODE_ADDITIVE}) {
      SCOPED_TRACE(c.name);
      std::vector<uint32_t> dest(ROW, c.dest);
      MemoryImage d;
      d.SetBits(dest.data(), ROW, 1);
      d.FillRect(Rect(0, 0, ROW, 1), c.color, mode);
      for (int i = 0; i < ROW; ++i) EXPECT_EQ(d.GetBits()[i], c.expected) << "pixel " << i;
    }
  }
}

TEST(PixelMath, Div255IsExactOverSixteenBits) {
  for (uint32_t x = 0; x < 65536; ++x) ASSERT_EQ(PixelMath::Div255(x), x / 255) << x;
}

// Every pair of source and destination alpha, with random colours, through each build of the
// vectorised rows this processor can run.
class EveryAlphaPair : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937 gen(7);
    for (uint32_t sa = 0; sa < 256; ++sa)
      for (uint32_t da = 0; da < 256; ++da) {
        src.push_back((gen() & 0x00FFFFFF) | (sa << 24));
        dest.push_back((gen() & 0x00FFFFFF) | (da << 24));
      }
    // Runs of equal destination alpha, so the opaque-destination shortcuts are taken too.
    for (int i = 0; i < 4096; ++i) {
      src.push_back(src[(i * 37) % 65536]);
      dest.push_back(dest[i] | (i % 64 < 32 ? 0xFF000000u : 0));
    }
  }
  template <typename RowFn, typename RefFn>
  void Check(RowFn row, RefFn ref) {
    for (const PixelRows::KernelSet* set : PixelRows::Available()) {
      std::vector<uint32_t> out = dest;
      row(*set, out.data(), src.data(), static_cast<int>(out.size()));
      for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], ref(dest[i], src[i]))
            << set->name << " sa " << (src[i] >> 24) << " da " << (dest[i] >> 24) << " at " << i;
    }
  }
  std::vector<uint32_t> src, dest;
};

using Set = PixelRows::KernelSet;

TEST_F(EveryAlphaPair, BlendRowMatchesFormula) {
  Check([](const Set& k, uint32_t* d, const uint32_t* s, int n) { k.blendRow(d, s, n); },
        [](uint32_t d, uint32_t s) { return Ref::Blend(d, s, s >> 24); });
}

// The translucent blend over rectangles: groups are batched across rows, each row's tail is done
// alone, and the pixels between the rows stay as they were.
TEST(BlendRows, RectanglesMatchTheFormulaAndTouchNothingElse) {
  std::mt19937 gen(11);
  for (const PixelRows::KernelSet* set : PixelRows::Available()) {
    for (int round = 0; round < 40; ++round) {
      int width = 1 + gen() % 300, height = 1 + gen() % 9;
      int srcStride = width + gen() % 5, destStride = width + gen() % 40;
      std::vector<uint32_t> src = Fixtures::RandomPixels(gen, srcStride * height, round % 2 == 0);
      std::vector<uint32_t> dest = Fixtures::RandomPixels(gen, destStride * height, true);
      std::vector<uint32_t> out = dest;
      set->blendRows(out.data(), destStride, src.data(), srcStride, width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < destStride; ++x) {
          uint32_t d = dest[y * destStride + x], want = d;
          if (x < width) {
            uint32_t s = src[y * srcStride + x];
            want = Ref::Blend(d, s, s >> 24);
          }
          ASSERT_EQ(out[y * destStride + x], want)
              << set->name << " round " << round << " at " << x << ", " << y;
        }
    }
  }
}

// An opaque source over every pair of channel values, through the translucent blend.
TEST(BlendRow, OpaqueSourceOverEveryChannelPair) {
  std::vector<uint32_t> src, dest;
  for (uint32_t s = 0; s < 256; ++s)
    for (uint32_t d = 0; d < 256; ++d) {
      src.push_back(Px(s, s, 255 - s, 255));
      dest.push_back(Px(d, d, d, (s + d) % 256));
    }
  for (const PixelRows::KernelSet* set : PixelRows::Available()) {
    std::vector<uint32_t> out = dest;
    set->blendRow(out.data(), src.data(), static_cast<int>(out.size()));
    for (size_t i = 0; i < out.size(); ++i)
      ASSERT_EQ(out[i], Ref::Blend(dest[i], src[i], 255)) << set->name << " at " << i;
  }
}

TEST_F(EveryAlphaPair, TintedRowMatchesFormula) {
  for (Color t : {Color(255, 128, 0, 128), Color(17, 255, 200, 255), Color(255, 255, 255, 3)}) {
    auto tint = PixelMath::MakeTint(t.mRed, t.mGreen, t.mBlue, t.mAlpha);
    Check([&](const Set& k, uint32_t* d, const uint32_t* s, int n) { k.blendTintedRow(d, s, n, tint); },
          [&](uint32_t d, uint32_t s) { return Ref::Tinted(d, s, t.mRed, t.mGreen, t.mBlue, t.mAlpha); });
  }
}

TEST_F(EveryAlphaPair, AdditiveRowsMatchFormula) {
  Check([](const Set& k, uint32_t* d, const uint32_t* s, int n) { k.addRow(d, s, n); }, Ref::Add);
  auto tint = PixelMath::MakeTint(90, 255, 13, 200);
  Check([&](const Set& k, uint32_t* d, const uint32_t* s, int n) { k.addTintedRow(d, s, n, tint); },
        [](uint32_t d, uint32_t s) { return Ref::AddTinted(d, s, 90, 255, 13, 200); });
}

TEST_F(EveryAlphaPair, FillBlendRowMatchesFormula) {
  for (uint32_t a = 0; a < 256; a += 3) {
    uint32_t color = Px(201, 7, 99, a);
    Check([&](const Set& k, uint32_t* d, const uint32_t*, int n) { k.fillBlendRow(d, color, n); },
          [&](uint32_t d, uint32_t) { return Ref::Blend(d, color, a); });
  }
}

// The opaque fast path over rows of mixed runs (the destination counts as opaque).
TEST_F(EveryAlphaPair, OpaqueRunsMatchFormula) {
  std::mt19937 gen(3);
  for (int round = 0; round < 20; ++round) {
    bool blobs = round % 2 == 0;
    int n = 1 + gen() % 700;
    std::vector<uint32_t> s = Fixtures::RandomPixels(gen, n, blobs), d = Fixtures::RandomPixels(gen, n, false);
    for (uint32_t& p : d) p |= 0xFF000000;
    auto image = Fixtures::MakeImage(s, n, 1);
    const uint8_t* runs = image->GetAlphaRuns();
    for (const Set* set : PixelRows::Available()) {
      // Start at every offset of the first few pixels: runs are entered part-way through.
      for (int start = 0; start < 9 && start < n; ++start) {
        std::vector<uint32_t> out = d;
        set->blendOpaqueRuns(out.data() + start, s.data() + start, runs + start, n - start);
        for (int i = 0; i < n; ++i)
          ASSERT_EQ(out[i], i < start ? d[i] : Ref::Opaque(d[i], s[i])) << set->name << " at " << i;
      }
    }
  }
}

// A 32-bit display surface of 8-bit channels, its top byte unused: red high (the desktop's order)
// or red low (the framework's order).
struct SurfaceOrder {
  const char* name;
  const PixelRows::SurfaceRowSet& (*rows)(const Set&);
  bool redHigh;
  uint32_t Encode(uint32_t p) const { return (redHigh ? PixelMath::SwapRedBlue(p) : p) & 0x00FFFFFF; }
};

const SurfaceOrder kSurfaceOrders[] = {
    {"red high", [](const Set& k) -> const PixelRows::SurfaceRowSet& { return k.redHigh; }, true},
    {"red low", [](const Set& k) -> const PixelRows::SurfaceRowSet& { return k.redLow; }, false},
};

// The surface rows give, in the surface's order, what the formulas give over the same pixels
// made opaque; the top byte stays 0.
class SurfaceRows : public EveryAlphaPair {
 protected:
  template <typename RowFn, typename RefFn>
  void CheckSurface(RowFn row, RefFn ref) {
    for (const SurfaceOrder& order : kSurfaceOrders) {
      Check([&](const Set& k, uint32_t* d, const uint32_t* s, int n) {
              for (int i = 0; i < n; ++i) d[i] = order.Encode(d[i]);
              row(order.rows(k), d, s, n);
            },
            [&](uint32_t d, uint32_t s) { return order.Encode(ref(d | 0xFF000000u, s)); });
    }
  }
};

TEST_F(SurfaceRows, OpaqueRunsMatchFormula) {
  // Rows of 256: no run reaches past its row's end, so the bytes hold for the whole list.
  auto image = Fixtures::MakeImage(src, 256, static_cast<int>(src.size()) / 256);
  const uint8_t* runs = image->GetAlphaRuns();
  ASSERT_NE(runs, nullptr);
  CheckSurface([&](const PixelRows::SurfaceRowSet& k, uint32_t* d, const uint32_t* s,
                   int n) { k.blendOpaqueRuns(d, s, runs, n); },
               Ref::Opaque);
}

TEST_F(SurfaceRows, TintedRowMatchesFormula) {
  const Color t(255, 128, 0, 128);
  const auto tint = PixelMath::MakeTint(t.mRed, t.mGreen, t.mBlue, t.mAlpha);
  CheckSurface([&](const PixelRows::SurfaceRowSet& k, uint32_t* d, const uint32_t* s,
                   int n) { k.blendTintedRow(d, s, n, tint); },
               [&](uint32_t d, uint32_t s) { return Ref::Tinted(d, s, t.mRed, t.mGreen, t.mBlue, t.mAlpha); });
}

TEST_F(SurfaceRows, AdditiveRowsAddTheAlphaWeightedColour) {
  CheckSurface([](const PixelRows::SurfaceRowSet& k, uint32_t* d, const uint32_t* s,
                  int n) { k.addWeightedRow(d, s, n); },
               [](uint32_t d, uint32_t s) { return Ref::Add(d, Ref::AlphaWeighted(s)); });
  const auto tint = PixelMath::MakeTint(90, 255, 13, 200);
  CheckSurface([&](const PixelRows::SurfaceRowSet& k, uint32_t* d, const uint32_t* s,
                   int n) { k.addWeightedTintedRow(d, s, n, tint); },
               [](uint32_t d, uint32_t s) { return Ref::AddTinted(d, Ref::AlphaWeighted(s), 90, 255, 13, 200); });
}

TEST(PixelRows, TheActiveSetIsTheWidestAvailable) {
  EXPECT_EQ(&PixelRows::Active(), PixelRows::Available().back());
}

}  // namespace
