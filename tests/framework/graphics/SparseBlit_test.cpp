// The sparse form of a mostly transparent picture (SparsePixels) and the surface blit that draws
// from it, against the plain per-pixel blit of the same pixels.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"
#include "framework/graphics/SurfaceRoutines.h"
#include "tests/framework/graphics/ImageFixtures.h"
#include "tests/framework/graphics/ReferencePixels.h"

using namespace Zestral;

namespace {

// A row of runs of transparent, opaque, partial and mixed pixels (transparent ones the most), or
// now and then a row all transparent or all opaque. Runs end at the row's end as they fall.
std::vector<uint32_t> SparseRow(std::mt19937& gen, int width) {
  std::vector<uint32_t> row(width, 0);
  const int kind = gen() % 8;
  auto pixel = [&](int cls) {
    uint32_t a = cls == 0 ? 0 : cls == 1 ? 255 : cls == 2 ? 1 + gen() % 254 : gen() % 2 ? 255 : 1 + gen() % 254;
    return (gen() & 0x00FFFFFF) | (a << 24);
  };
  if (kind == 0) return row;
  if (kind == 1) {
    for (uint32_t& p : row) p = pixel(1);
    return row;
  }
  for (int x = 0; x < width;) {
    const int cls = gen() % 7 < 4 ? 0 : 1 + gen() % 3;
    for (int n = 1 + gen() % 20; n > 0 && x < width; --n, ++x) row[x] = pixel(cls);
  }
  return row;
}

// A picture that gets a sparse form: rows as above, drawn again until it does.
std::unique_ptr<MemoryImage> SparsePicture(std::mt19937& gen, int width, int height,
                                           std::vector<uint32_t>& pixels) {
  for (;;) {
    pixels.clear();
    for (int y = 0; y < height; ++y) {
      const std::vector<uint32_t> row = SparseRow(gen, width);
      pixels.insert(pixels.end(), row.begin(), row.end());
    }
    auto image = Fixtures::MakeImage(pixels, width, height);
    if (image->GetSparsePixels()) return image;
  }
}

NativeFormat ByteFormat(bool redHigh) {
  NativeFormat f;
  f.Set(redHigh ? Platform::PixelFormat::Xrgb8888() : Platform::PixelFormat{32, 0xFF, 0xFF00, 0xFF0000});
  return f;
}

// Rows of a surface are a few pixels longer than its width, so a write past a row shows up.
constexpr int kRowSlack = 3;

// Blits src onto a copy of surface (width w) and returns every pixel, slack included.
std::vector<uint32_t> Blit(std::vector<uint32_t> surface, int w, const NativeFormat& f, int x, int y,
                           const SurfaceRoutines::PixelSource& src, const Rect& srcRect) {
  const int pitch = w + kRowSlack;
  SurfaceRoutines::View view{reinterpret_cast<uint8_t*>(surface.data()), pitch * 4, w,
                             static_cast<int>(surface.size()) / pitch, &f};
  SurfaceRoutines::BlitNormal(view, x, y, src, srcRect, Color::White);
  return surface;
}

TEST(SparseBlit, DrawsWhatThePlainBlitDrawsWhereverItIsClipped) {
  std::mt19937 gen(2024);
  for (bool redHigh : {true, false}) {
    const NativeFormat f = ByteFormat(redHigh);
    ASSERT_TRUE(SurfaceRoutines::DrawsSparse(f));
    for (int round = 0; round < 300; ++round) {
      const int sw = 1 + gen() % 90, sh = 1 + gen() % 6;
      std::vector<uint32_t> pixels;
      auto image = SparsePicture(gen, sw, sh, pixels);
      // The surface: any colour, the unused top byte 0 as the display leaves it.
      const int dw = 1 + gen() % 100, dh = 1 + gen() % 8;
      std::vector<uint32_t> surface((dw + kRowSlack) * dh);
      for (uint32_t& p : surface) p = gen() & 0x00FFFFFF;
      // Source rectangles partly outside the picture and places partly off every edge.
      Rect srcRect(static_cast<int>(gen() % (sw + 4)) - 2, static_cast<int>(gen() % (sh + 2)) - 1, 0, 0);
      srcRect.mWidth = 1 + gen() % (sw + 4);
      srcRect.mHeight = 1 + gen() % (sh + 2);
      const int x = static_cast<int>(gen() % (dw + sw + 4)) - sw - 2;
      const int y = static_cast<int>(gen() % (dh + sh + 2)) - sh - 1;

      SurfaceRoutines::PixelSource plain;
      plain.bits = pixels.data();
      plain.width = sw;
      plain.height = sh;
      SurfaceRoutines::PixelSource sparse = plain;
      sparse.runs = image->GetAlphaRuns();
      sparse.sparse = image->GetSparsePixels();
      ASSERT_EQ(Blit(surface, dw, f, x, y, sparse, srcRect), Blit(surface, dw, f, x, y, plain, srcRect))
          << (redHigh ? "red high" : "red low") << ", round " << round << ": " << sw << " x " << sh
          << " picture, rectangle " << srcRect.mX << "," << srcRect.mY << " " << srcRect.mWidth << " x "
          << srcRect.mHeight << " at " << x << "," << y << " on " << dw << " x " << dh;
    }
  }
}

// Each kernel set's row of spans, in both surface orders, over windows of every place and width:
// the opaque fast path's formula inside the window, nothing touched outside it.
TEST(SparseBlit, EveryKernelSetDrawsSpansByTheFormula) {
  std::mt19937 gen(77);
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + gen() % 60;
    std::vector<uint32_t> pixels;
    auto image = SparsePicture(gen, width, 1, pixels);
    const SparsePixels& sparse = *image->GetSparsePixels();
    const int left = gen() % width, right = left + 1 + gen() % (width - left);
    std::vector<uint32_t> below(right - left + kRowSlack);
    for (uint32_t& p : below) p = gen() & 0x00FFFFFF;
    for (const PixelRows::KernelSet* set : PixelRows::Available()) {
      for (bool redHigh : {true, false}) {
        auto encode = [&](uint32_t p) { return (redHigh ? PixelMath::SwapRedBlue(p) : p) & 0x00FFFFFF; };
        std::vector<uint32_t> out = below;
        const auto spans = sparse.RowSpans(0);
        (redHigh ? set->redHigh : set->redLow).drawSpans(out.data(), spans.data(), spans.size(), sparse.Pixels(), left, right);
        std::vector<uint32_t> expected = below;
        for (int i = 0; i < right - left; ++i)
          expected[i] = encode(Ref::Opaque(encode(below[i]) | 0xFF000000u, pixels[left + i]));
        ASSERT_EQ(out, expected) << set->name << (redHigh ? " red high" : " red low") << ", round " << round
                                 << ": columns " << left << " to " << right << " of " << width;
      }
    }
  }
}

// Only a picture whose non-transparent pixels are a minority gets a sparse form.
TEST(SparseBlit, OnlyMostlyTransparentPicturesGetOne) {
  const struct {
    int shown;  // of 10 pixels
    bool sparse;
  } cases[] = {{0, true}, {1, true}, {4, true}, {5, false}, {10, false}};
  for (const auto& c : cases) {
    std::vector<uint32_t> pixels(10, 0x00FFFFFF);
    for (int i = 0; i < c.shown; ++i) pixels[i * 7 % 10] = 0x80102030;
    auto image = Fixtures::MakeImage(pixels, 5, 2);
    EXPECT_EQ(image->GetSparsePixels() != nullptr, c.sparse) << c.shown << " shown";
  }
  auto palette = Fixtures::MakeImage(std::vector<uint32_t>(10, 0), 5, 2);
  ASSERT_TRUE(palette->MakePalette());
  EXPECT_EQ(palette->GetSparsePixels(), nullptr) << "a palette picture is drawn from its indices";
  MemoryImage empty;
  EXPECT_EQ(empty.GetSparsePixels(), nullptr);
}

TEST(SparseBlit, SpansListTheShownPixelsOfEachRow) {
  constexpr uint32_t O = 0xFF112233, P = 0x40445566;
  auto image = Fixtures::MakeImage({O, O, 0, P, O, 0, 0, 0, 0,  //
                                    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                    0, 0, 0, 0, 0, 0, 0, 0, P},
                                   9, 3);
  const SparsePixels* sparse = image->GetSparsePixels();
  ASSERT_NE(sparse, nullptr);
  ASSERT_EQ(sparse->RowSpans(0).size(), 2u);
  const SparsePixels::Span& first = sparse->RowSpans(0)[0];
  const SparsePixels::Span& second = sparse->RowSpans(0)[1];
  EXPECT_EQ((std::vector<int>{first.x, first.length, int(first.pixel), int(first.opaque)}),
            (std::vector<int>{0, 2, 0, 1}));
  EXPECT_EQ((std::vector<int>{second.x, second.length, int(second.pixel), int(second.opaque)}),
            (std::vector<int>{3, 2, 2, 0}));
  EXPECT_TRUE(sparse->RowSpans(1).empty());
  ASSERT_EQ(sparse->RowSpans(2).size(), 1u);
  EXPECT_EQ(sparse->RowSpans(2)[0].x, 8);
  EXPECT_EQ((std::vector<uint32_t>(sparse->Pixels(), sparse->Pixels() + 5 + SparsePixels::kPadding)),
            (std::vector<uint32_t>{O, O, P, O, P, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
