/*
 * Tests MemoryImage, the image backed by a 32-bit pixel buffer with alpha in the top byte,
 * together with the base Image drawing it builds on. A recording subclass shows how the base class
 * turns outlines and scan lines into FillRect calls; the other tests work on real buffers built
 * from vectors. Several tests read the run bytes and premultiplied native copies an image derives
 * from its pixels, and check that PixelsChanged makes them follow edited pixels. Others cover size
 * validation, palette conversion, registry lifetime, and nearest and filtered stretching, with
 * GuardIntact checked after writes near the edges.
 */
#include "framework/graphics/MemoryImage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "tests/framework/graphics/ImageFixtures.h"
#include "tests/framework/graphics/ReferencePixels.h"

using namespace Zestral;
using Fixtures::MakeImage;

namespace {

// Opaque red in the framework's layout: alpha in the top byte, red in the low byte.
constexpr uint32_t RED = 0xFF0000FF;

// Records the rectangles the base class's DrawRect and FillScanLines turn into.
class RecordingImage : public Image {
 public:
  // Only FillRect is overridden, so DrawRect and FillScanLines run as the base class defines them
  // and show up as the fills they produce.
  void FillRect(const Rect& r, const Color&, DrawMode) override { fills.push_back(r); }
  std::vector<Rect> fills;
};

TEST(ImageBase, DrawRectIsFourFillsTopBottomLeftRight) {
  RecordingImage image;
  image.DrawRect(Rect(2, 3, 10, 5), Color::Black, DRAWMODE_NORMAL);
  // Rect(2, 3, 10, 5) spans 11 columns and 6 rows: the top and bottom rows sit at y = 3 and 8,
  // then the sides run from y = 4 for 4 rows at x = 2 and 12.
  std::vector<Rect> expected = {Rect(2, 3, 11, 1), Rect(2, 8, 11, 1), Rect(2, 4, 1, 4),
                                Rect(12, 4, 1, 4)};
  EXPECT_EQ(image.fills, expected);
}

TEST(ImageBase, ScanLinesAreReadAsYXWidthInOrder) {
  RecordingImage image;
  Span spans[] = {{5, 1, 3}, {2, 7, 4}};  // y, x, width
  image.FillScanLines(spans, 2, Color::Black, DRAWMODE_NORMAL);
  std::vector<Rect> expected = {Rect(1, 5, 3, 1), Rect(7, 2, 4, 1)};
  EXPECT_EQ(image.fills, expected);
}

TEST(MemoryImageDrawRect, TouchesWidthPlusOneByHeightPlusOne) {
  // touched is the outline's pixel count on a (w + 1) x (h + 1) box: 4 x 3 gives 5 x 4 = 20 less
  // the 3 x 2 inside = 14, a zero height gives one row of 5, and 0 x 0 gives a single pixel.
  struct Case { int w, h, touched; } cases[] = {{4, 3, 14}, {4, 0, 5}, {0, 3, 4}, {0, 0, 1}, {1, 1, 4}};
  for (auto c : cases) {
    MemoryImage image;
    image.Create(12, 12);
    image.DrawRect(Rect(2, 2, c.w, c.h), Color(255, 0, 0), DRAWMODE_NORMAL);
    int touched = 0, maxX = 0, maxY = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (image.GetBits()[y * 12 + x] == RED) ++touched, maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    EXPECT_EQ(touched, c.touched) << c.w << "x" << c.h;
    EXPECT_EQ(maxX, 2 + c.w);
    EXPECT_EQ(maxY, 2 + c.h);
  }
}

TEST(MemoryImageRuns, ALongOpaqueRowCountsDownFrom255) {
  std::vector<uint32_t> row(300, RED);
  auto image = MakeImage(row, 300, 1);
  const uint8_t* runs = image->GetAlphaRuns();
  // Each byte holds the pixels left in its run, capped at 255: 300 - i is at least 255 up to i =
  // 45, so the first 46 bytes are 255 and then the count falls 254, 253, ... to 1.
  for (int i = 0; i < 46; ++i) ASSERT_EQ(runs[i], 255) << i;
  for (int i = 46; i < 300; ++i) ASSERT_EQ(runs[i], 300 - i) << i;
}

TEST(MemoryImageRuns, ClassesAreTransparentOpaqueAndPartialPerRow) {
  // Two rows: runs never continue from one row into the next.
  std::vector<uint32_t> px = {0, 0x01000000, RED, 0x80FFFFFF, 0x10000000, RED,
                              RED, RED, 0, 0, 0xFE000000, 0xFE000000};
  auto image = MakeImage(px, 6, 2);
  const uint8_t* runs = image->GetAlphaRuns();
  // Alpha 0, alpha 255 and anything between are three classes: the partial pixels 0x80 and 0x10
  // share a run, while RED at the end of row one and RED at the start of row two do not.
  std::vector<uint8_t> got(runs, runs + 12), expected = {1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1};
  EXPECT_EQ(got, expected);
}

TEST(MemoryImageRuns, AdditiveRunsFollowNativeColourBits) {
  // A dark pixel whose premultiplied colour is zero counts as black.
  std::vector<uint32_t> px = {0xFF000000, 0x00FFFFFF, 0xFF010101, 0xFFFFFFFF, 0x80808080};
  auto image = MakeImage(px, 5, 1);
  const uint8_t* runs = image->GetAdditiveRuns(32, 0xFF0000, 0xFF00, 0xFF);
  // Black, alpha-zero white and 0x010101 at alpha 255 (1 * 255 / 256 = 0) all premultiply to zero
  // and form one run of 3; the two remaining pixels form a run of 2.
  std::vector<uint8_t> got(runs, runs + 5), expected = {3, 2, 1, 2, 1};
  EXPECT_EQ(got, expected);
}

TEST(MemoryImageNative, PremultipliesIntoTheMaskFields) {
  std::vector<uint32_t> px = {0xFFFFFFFF, 0x80402010};
  auto image = MakeImage(px, 2, 1);
  // 32 bits, red in the high byte: trunc(trunc(c * a / 256) * mask / 256) & mask.
  const uint32_t* n32 = image->GetNativeAlpha(32, 0xFF0000, 0xFF00, 0xFF);
  EXPECT_EQ(n32[0], 0xFFFDFDFDu);
  // For 0x80402010 at alpha 128, red 0x10 gives 16 * 128 / 256 = 8, and 8 * 0xFF0000 / 256 masked
  // leaves 0x07 in the high byte; green 0x20 likewise gives 0x0F and blue 0x40 gives 31 = 0x1F.
  EXPECT_EQ(n32[1], 0x80070F1Fu);
  const uint32_t* n16 = image->GetNativeAlpha(16, 0xF800, 0x7E0, 0x1F);
  EXPECT_EQ(n16[0], 0xFF00F7DEu);
  EXPECT_EQ(image->GetNativeAlpha(24, 0xFF0000, 0xFF00, 0xFF), nullptr);
}

TEST(MemoryImageNative, CachesAreRebuiltAfterPixelsChange) {
  std::vector<uint32_t> px = {0x00000000, 0x00000000};
  auto image = MakeImage(px, 2, 1);
  EXPECT_EQ(image->GetAlphaRuns()[0], 2);
  image->GetBits()[1] = RED;
  image->PixelsChanged();
  EXPECT_EQ(image->GetAlphaRuns()[0], 1);
  // With the red mask 0xFF, RED's 255 becomes 255 * 255 / 256 = 254, then 254 * 0xFF / 256 = 253 =
  // 0xFD.
  EXPECT_EQ(image->GetNativeAlpha(32, 0xFF, 0xFF00, 0xFF0000)[1], 0xFF0000FDu);
}

TEST(MemoryImageFlags, CommitScansForTransparencyAndAlpha) {
  // trans expects a pixel with alpha 0 and alpha expects one with alpha strictly between 0 and
  // 255; the last case has both.
  struct Case { std::vector<uint32_t> px; bool trans, alpha; } cases[] = {
      {{RED, RED}, false, false},
      {{RED, 0x00FFFFFF}, true, false},
      {{RED, 0x01000000}, false, true},
      {{0xFE000000, 0}, true, true},
  };
  for (auto& c : cases) {
    auto image = MakeImage(c.px, 2, 1);
    EXPECT_EQ(image->HasTransparency(), c.trans);
    EXPECT_EQ(image->HasAlpha(), c.alpha);
  }
}

TEST(MemoryImageFlags, ForcedModeIsNeverRescanned) {
  auto image = MakeImage({0, 0}, 2, 1);
  // Setting the mode explicitly fixes both flags: the all-transparent pixels are not scanned again
  // after PixelsChanged and CommitPixels.
  image->SetImageMode(false, false);
  image->PixelsChanged();
  image->CommitPixels();
  EXPECT_FALSE(image->HasTransparency());
  EXPECT_FALSE(image->HasAlpha());
}

TEST(MemoryImageBits, BadSizesLeaveAnEmptyImageThatDrawsNothing) {
  uint32_t px[4] = {};
  // Negative and zero sizes, and sizes whose pixel count passes the int range: 70000 * 70000 is
  // about 4.9 billion, and (1 << 30) * 4 is 2^32.
  struct Case { int w, h; } cases[] = {{-1, 4}, {0, 4}, {4, 0}, {70000, 70000}, {1 << 30, 4}};
  for (auto c : cases) {
    MemoryImage image;
    image.Create(c.w, c.h);
    EXPECT_EQ(image.GetWidth(), 0);
    image.SetBits(px, c.w, c.h);
    EXPECT_EQ(image.GetHeight(), 0);
    image.FillRect(Rect(0, 0, 4, 4), Color::White, DRAWMODE_NORMAL);
    image.Clear();
    EXPECT_TRUE(image.GuardIntact());
  }
}

TEST(MemoryImageBits, AnImageCanBeGivenItsOwnPixels) {
  auto image = MakeImage({1, 2, 3, 4, 5, 6}, 3, 2);
  // The buffer passed in is the image's own; the same six pixels are kept and only the shape
  // changes from 3 x 2 to 2 x 3.
  image->SetBits(image->GetBits(), 2, 3);
  std::vector<uint32_t> got(image->GetBits(), image->GetBits() + 6), expected = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_TRUE(image->GuardIntact());
}

TEST(MemoryImageBits, RectanglesOutsideTheImageWriteNothingOutside) {
  MemoryImage dest, src;
  dest.Create(8, 8);
  src.Create(8, 8);
  src.FillRect(Rect(0, 0, 8, 8), Color(1, 2, 3, 255), DRAWMODE_NORMAL);
  // Every call below reaches past the destination or the source: a fill over all edges, oversized
  // or negative source rectangles, a far-left destination, and stretch regions leaving the source.
  dest.FillRect(Rect(-5, -5, 100, 100), Color(9, 9, 9, 128), DRAWMODE_NORMAL);
  dest.Blt(&src, 6, 6, Rect(-3, -3, 20, 20), Color::White, DRAWMODE_NORMAL);
  dest.Blt(&src, -100, 3, Rect(0, 0, 8, 8), Color::White, DRAWMODE_ADDITIVE);
  dest.StretchBlt(&src, Rect(4, 4, 30, 30), FRect(-2.5, 5, 40, 9), Color::White, DRAWMODE_NORMAL, false);
  dest.StretchBlt(&src, Rect(-4, 4, 30, 30), FRect(2, -5, 40, 90), Color::White, DRAWMODE_NORMAL, true);
  EXPECT_TRUE(dest.GuardIntact());
}

TEST(MemoryImageBlit, NonMemorySourceDrawsNothing) {
  MemoryImage dest;
  dest.Create(2, 2);
  Image other;
  dest.Blt(&other, 0, 0, Rect(0, 0, 2, 2), Color::White, DRAWMODE_NORMAL);
  dest.StretchBlt(&other, Rect(0, 0, 2, 2), FRect(0, 0, 2, 2), Color::White, DRAWMODE_NORMAL, true);
  EXPECT_EQ(dest.GetBits()[0], 0u);
}

class CountingRegistry : public MemoryImageRegistry {
 public:
  void AddMemoryImage(MemoryImage* i) override { live.insert(i); }
  void RemoveMemoryImage(MemoryImage* i) override { live.erase(i); }
  std::set<MemoryImage*> live;
};

TEST(MemoryImageRegistry, ImagesRegisterForTheirLifetime) {
  CountingRegistry registry;
  {
    MemoryImage a(&registry), b(&registry);
    EXPECT_EQ(registry.live.size(), 2u);
  }
  EXPECT_TRUE(registry.live.empty());
}

std::vector<uint32_t> DistinctColours(int n) {
  std::vector<uint32_t> px;
  // i * 7919 stays below 2^24 for i up to 256, so the values are distinct and alpha stays 255.
  for (int i = 0; i < n; ++i) px.push_back(0xFF000000u | static_cast<uint32_t>(i * 7919));
  return px;
}

TEST(MemoryImagePalette, ExactlyTwoHundredFiftySixColoursConvert) {
  std::vector<uint32_t> px = DistinctColours(256);
  px.push_back(px[3]);  // repeats reuse their index
  auto image = MakeImage(px, 257, 1);
  ASSERT_TRUE(image->MakePalette());
  EXPECT_TRUE(image->IsPalette());
  EXPECT_EQ(image->GetColorIndices()[0], 0);
  EXPECT_EQ(image->GetColorIndices()[256], 3);
  EXPECT_EQ(image->GetColorTable()[255], px[255]);
  // Calling MakePalette on a palette image succeeds by expanding it back to true colour with the
  // original pixels.
  EXPECT_TRUE(image->MakePalette());
  std::vector<uint32_t> back(image->GetBits(), image->GetBits() + 257);
  EXPECT_EQ(back, px);
  EXPECT_FALSE(image->IsPalette());
}

TEST(MemoryImagePalette, AColourTooManyFailsAndKeepsThePixels) {
  std::vector<uint32_t> px = DistinctColours(257);
  auto image = MakeImage(px, 257, 1);
  EXPECT_FALSE(image->MakePalette());
  EXPECT_FALSE(image->IsPalette());
  std::vector<uint32_t> kept(image->GetBits(), image->GetBits() + 257);
  EXPECT_EQ(kept, px);
  MemoryImage empty;
  EXPECT_FALSE(empty.MakePalette());
}

TEST(MemoryImageStretch, FastStretchSamplesNearestAndOnlyInWhite) {
  std::vector<uint32_t> px = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
  auto src = MakeImage(px, 2, 2);
  MemoryImage dest;
  dest.Create(4, 4);
  // Colour (1, 1, 1) is not white, and the fast stretch leaves the destination untouched.
  dest.StretchBlt(src.get(), Rect(0, 0, 4, 4), FRect(0, 0, 2, 2), Color(1, 1, 1), DRAWMODE_NORMAL, true);
  EXPECT_EQ(dest.GetBits()[0], 0u);
  dest.StretchBlt(src.get(), Rect(0, 0, 4, 4), FRect(0, 0, 2, 2), Color::White, DRAWMODE_NORMAL, true);
  // Over a transparent destination the weight is 255: 1 * 255 / 256 = 0, 4 * 255 / 256 = 3.
  std::vector<uint32_t> expected = {
      0xFF000000, 0xFF000000, 0xFF000001, 0xFF000001, 0xFF000000, 0xFF000000, 0xFF000001, 0xFF000001,
      0xFF000002, 0xFF000002, 0xFF000003, 0xFF000003, 0xFF000002, 0xFF000002, 0xFF000003, 0xFF000003};
  std::vector<uint32_t> got(dest.GetBits(), dest.GetBits() + 16);
  EXPECT_EQ(got, expected);
}

TEST(MemoryImageStretch, FilteredKeepsAUniformColourWhenShrinkingOrEnlarging) {
  std::vector<uint32_t> px(6 * 6, 0xFF3C6E96);
  auto src = MakeImage(px, 6, 6);
  struct Case { int w, h; } cases[] = {{6, 6}, {3, 3}, {13, 9}, {7, 12}};
  for (auto c : cases) {
    MemoryImage dest;
    dest.Create(c.w, c.h);
    // The cases cover the same size, halving, and three enlargements, most by non-integer factors;
    // for red 0x96, 150 * 255 / 256 = 149.
    dest.StretchBlt(src.get(), Rect(0, 0, c.w, c.h), FRect(0, 0, 6, 6), Color(0, 0, 0), DRAWMODE_NORMAL, false);
    // Onto transparent black, the weight 255 takes each channel to c * 255 / 256; alpha survives.
    for (int i = 0; i < c.w * c.h; ++i)
      ASSERT_EQ(dest.GetBits()[i], Ref::Pack(0x96 * 255 / 256, 0x6E * 255 / 256, 0x3C * 255 / 256, 255))
          << c.w << "x" << c.h << " pixel " << i;
  }
}

TEST(MemoryImageStretch, FilteredHalvingAveragesPairs) {
  // Opaque columns 0, 100, 200, 40 in alpha only: halved, alpha becomes the pair means 50 and 120.
  std::vector<uint32_t> px = {0x00000000, 0x64000000, 0xC8000000, 0x28000000};
  auto src = MakeImage(px, 4, 1);
  MemoryImage dest;
  dest.Create(2, 1);
  dest.StretchBlt(src.get(), Rect(0, 0, 2, 1), FRect(0, 0, 4, 1), Color::White, DRAWMODE_NORMAL, false);
  EXPECT_EQ(dest.GetBits()[0] >> 24, 50u);
  EXPECT_EQ(dest.GetBits()[1] >> 24, 120u);
}

// Clipping can leave less than a pixel of source area; each destination pixel still comes only
// from inside the source rectangle, with weights that add up to one.
TEST(MemoryImageStretch, FilteredSubPixelAreaStaysInsideTheSourceRectangle) {
  // A black pixel between white ones, drawn 30 x 1 over grey with 10 columns inside the clip.
  auto src = MakeImage({0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}, 3, 1);
  const Color grey(0x80, 0x80, 0x80);
  MemoryImage single;
  single.Create(1, 1);
  single.FillRect(Rect(0, 0, 1, 1), grey, DRAWMODE_NORMAL);
  const uint32_t greyPixel = single.GetBits()[0];
  single.StretchBlt(src.get(), Rect(0, 0, 1, 1), FRect(1, 0, 1, 1), Color::White, DRAWMODE_NORMAL, false);
  const uint32_t dark = single.GetBits()[0];
  ASSERT_LT(dark & 0xFF, greyPixel & 0xFF);
  for (int clipX : {0, 10, 20}) {
    MemoryImage dest;
    dest.Create(30, 1);
    dest.FillRect(Rect(0, 0, 30, 1), grey, DRAWMODE_NORMAL);
    Graphics g(&dest);
    g.ClipRect(clipX, 0, 10, 1);
    // The one-pixel source spread over 30 columns gives each clipped column a thirtieth of a
    // source pixel; each must still equal the single-pixel reference.
    g.DrawImage(src.get(), Rect(0, 0, 30, 1), Rect(1, 0, 1, 1));
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= clipX && x < clipX + 10;
      EXPECT_EQ(dest.GetBits()[x], inside ? dark : greyPixel) << "clip at " << clipX << ", column " << x;
    }
  }
}

}  // namespace
