// Every blit path of MemoryImage against a plain per-pixel rendering of its formula, on random
// images, sizes, source rectangles and destination offsets (so runs are entered mid-way and rows
// start at every alignment), from true-colour and palette sources.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "framework/graphics/MemoryImage.h"
#include "tests/framework/graphics/ImageFixtures.h"
#include "tests/framework/graphics/ReferencePixels.h"

using namespace Zestral;

namespace {

// One blit configuration under test: the tint and draw mode passed to Blt, whether the destination
// is forced opaque, and the per-pixel formula that maps a destination and a source pixel to the
// expected result.
struct Path {
  const char* name;
  Color color;
  DrawMode mode;
  // When true, every destination pixel gets alpha 255 before the blit, which is how the
  // opaque-destination variants of a path are reached.
  bool opaqueDest;
  std::function<uint32_t(uint32_t d, uint32_t s)> reference;
};

const Color kTint(200, 90, 255, 170);

std::vector<Path> Paths() {
  auto tinted = [](uint32_t d, uint32_t s) { return Ref::Tinted(d, s, 200, 90, 255, 170); };
  return {
      {"opaque fast path", Color::White, DRAWMODE_NORMAL, true, Ref::Opaque},
      {"translucent blend", Color::White, DRAWMODE_NORMAL, false,
       [](uint32_t d, uint32_t s) { return Ref::Blend(d, s, s >> 24); }},
      {"tinted onto opaque", kTint, DRAWMODE_NORMAL, true, tinted},
      {"tinted onto alpha", kTint, DRAWMODE_NORMAL, false, tinted},
      {"additive", Color::White, DRAWMODE_ADDITIVE, false, Ref::Add},
      {"additive tinted", kTint, DRAWMODE_ADDITIVE, true,
       [](uint32_t d, uint32_t s) { return Ref::AddTinted(d, s, 200, 90, 255, 170); }},
  };
}

TEST(BlitPaths, MatchThePlainFormulasOnRandomImages) {
  std::mt19937 gen(12345);
  for (const Path& path : Paths()) {
    for (int round = 0; round < 60; ++round) {
      // Every third round (0, 3, 6, ...) the source is converted to a palette, so both source
      // kinds meet every path.
      bool palette = round % 3 == 0;
      int sw = 1 + gen() % 300, sh = 1 + gen() % 6;
      std::vector<uint32_t> srcPx = Fixtures::RandomPixels(gen, sw * sh, round % 2 == 0);
      if (palette)  // few enough colours for a palette
        for (uint32_t& p : srcPx) p = srcPx[p % 40 % srcPx.size()];
      // The destination is at least as large as the source on both axes, so any source rectangle
      // chosen below fits somewhere inside it.
      int dw = sw + gen() % 20, dh = sh + gen() % 4;
      std::vector<uint32_t> destPx = Fixtures::RandomPixels(gen, dw * dh, false);
      if (path.opaqueDest)
        for (uint32_t& p : destPx) p |= 0xFF000000;
      Rect srcRect(gen() % sw, gen() % sh, 0, 0);
      // Width is between 1 and what remains right of mX; for example sw = 5 and mX = 3 give 1 +
      // gen() % 2, so 1 or 2.
      srcRect.mWidth = 1 + gen() % (sw - srcRect.mX);
      srcRect.mHeight = 1 + gen() % (sh - srcRect.mY);
      // x and y keep the whole rectangle inside the destination, so the blit is never clipped and
      // the expected image needs no clipping either.
      int x = gen() % (dw - srcRect.mWidth + 1), y = gen() % (dh - srcRect.mHeight + 1);

      auto src = Fixtures::MakeImage(srcPx, sw, sh);
      if (palette) {
        ASSERT_TRUE(src->MakePalette());
      }
      auto dest = Fixtures::MakeImage(destPx, dw, dh);
      dest->Blt(src.get(), x, y, srcRect, path.color, path.mode);

      std::vector<uint32_t> expected = destPx;
      for (int j = 0; j < srcRect.mHeight; ++j)
        for (int i = 0; i < srcRect.mWidth; ++i) {
          uint32_t& d = expected[(y + j) * dw + x + i];
          // Source pixels come from srcPx, the true-colour form, even in palette rounds, so a
          // palette source must draw exactly like its expansion.
          d = path.reference(d, srcPx[(srcRect.mY + j) * sw + srcRect.mX + i]);
        }
      std::vector<uint32_t> got(dest->GetBits(), dest->GetBits() + dw * dh);
      ASSERT_EQ(got, expected) << path.name << ", round " << round;
      ASSERT_TRUE(dest->GuardIntact());
    }
  }
}

TEST(BlitPaths, FastStretchMatchesNearestSampleAndBlend) {
  std::mt19937 gen(555);
  for (int round = 0; round < 40; ++round) {
    int sw = 1 + gen() % 50, sh = 1 + gen() % 20, dw = 1 + gen() % 90, dh = 1 + gen() % 30;
    std::vector<uint32_t> srcPx = Fixtures::RandomPixels(gen, sw * sh, round % 2 == 0);
    std::vector<uint32_t> destPx = Fixtures::RandomPixels(gen, dw * dh, false);
    // The region starts in the first half of the source and covers 25% to 99% of what remains, so
    // every sample computed below falls inside the source.
    FRect from((gen() % 100) / 100.0 * sw / 2, (gen() % 100) / 100.0 * sh / 2, 0, 0);
    from.mWidth = (sw - from.mX) * (0.25 + (gen() % 75) / 100.0);
    from.mHeight = (sh - from.mY) * (0.25 + (gen() % 75) / 100.0);
    auto src = Fixtures::MakeImage(srcPx, sw, sh);
    auto dest = Fixtures::MakeImage(destPx, dw, dh);
    dest->StretchBlt(src.get(), Rect(0, 0, dw, dh), from, Color::White, DRAWMODE_NORMAL, true);
    std::vector<uint32_t> expected = destPx;
    for (int j = 0; j < dh; ++j)
      for (int i = 0; i < dw; ++i) {
        // Nearest sampling truncates: with mX = 1.5, mWidth = 10 and dw = 4, column 3 reads source
        // column trunc(1.5 + 3 * 2.5) = 9.
        int sx = static_cast<int>(from.mX + i * (from.mWidth / dw));
        int sy = static_cast<int>(from.mY + j * (from.mHeight / dh));
        uint32_t s = srcPx[sy * sw + sx];
        expected[j * dw + i] = Ref::Blend(expected[j * dw + i], s, s >> 24);
      }
    std::vector<uint32_t> got(dest->GetBits(), dest->GetBits() + dw * dh);
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

TEST(BlitPaths, PaletteSourceStretchesLikeItsExpandedForm) {
  std::mt19937 gen(99);
  std::vector<uint32_t> px = Fixtures::RandomPixels(gen, 10 * 7, true);
  // Each pixel is replaced by one of the first 30, so at most 30 colours remain and MakePalette
  // can succeed.
  for (uint32_t& p : px) p = px[p % 30];
  auto trueColour = Fixtures::MakeImage(px, 10, 7);
  auto palette = Fixtures::MakeImage(px, 10, 7);
  ASSERT_TRUE(palette->MakePalette());
  for (bool fast : {true, false}) {
    std::vector<uint32_t> base = Fixtures::RandomPixels(gen, 23 * 5, false);
    auto a = Fixtures::MakeImage(base, 23, 5), b = Fixtures::MakeImage(base, 23, 5);
    // Both destinations get the same fractional source region and destination rectangle; the
    // palette image must give identical bits in both the fast and the filtered mode.
    a->StretchBlt(trueColour.get(), Rect(1, 0, 21, 5), FRect(0.5, 1.25, 9, 5.5), Color::White, DRAWMODE_NORMAL, fast);
    b->StretchBlt(palette.get(), Rect(1, 0, 21, 5), FRect(0.5, 1.25, 9, 5.5), Color::White, DRAWMODE_NORMAL, fast);
    EXPECT_TRUE(std::equal(a->GetBits(), a->GetBits() + 23 * 5, b->GetBits())) << "fast " << fast;
  }
  EXPECT_TRUE(palette->IsPalette());  // drawing from it did not expand it
}

}  // namespace
