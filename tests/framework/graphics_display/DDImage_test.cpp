/*
 * Checks DDImage, a picture that may hold its pixels in memory, on a display surface or both,
 * against exact pixel values. The tests cover where fills and lines land, when a blit uses the
 * platform's keyed copy and when it blends in software, which colour key a surface gets, and how
 * pixels survive edits and display mode switches. Each test starts on a windowed display; tests
 * that call Init again switch between windowed (32 bits per pixel) and full screen (16 bits), and
 * surfaces are rebuilt. Pixels are compared as read back through ScreenPixel or GetBits.
 */
#include "framework/graphics/DDImage.h"

#include <cmath>

#include "framework/graphics/PixelMath.h"

#include "tests/framework/graphics_display/DisplayFixture.h"

namespace {

using Zestral::Color;
using Zestral::DDImage;
using Zestral::DDInterface;
using Zestral::DRAWMODE_ADDITIVE;
using Zestral::DRAWMODE_NORMAL;
using Zestral::Rect;

// Memory pixels keep red in the low byte, green in bits 8 to 15, blue in bits 16 to 23 and alpha
// on top, so kRed is 0xFF0000FF and a blue screen reads 0xFFFF0000.
constexpr uint32_t kOpaqueGrey = 0xFF808080;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// SetUp asserts that the windowed Init succeeded, so no test runs on a display that failed to
// start; tests that need full screen call Init(false) themselves.
class DDImageTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  }
  // An opaque colour in normal mode replaces every screen pixel, which gives each test a known
  // background.
  void PaintScreen(const Color& color) {
    Screen()->FillRect(Rect(0, 0, kWidth, kHeight), color, DRAWMODE_NORMAL);
  }
};

// Where FillRect draws: in memory for a picture with any transparency, on the surface otherwise.
TEST_F(DDImageTest, FillGoesToMemoryUnlessTheImageIsOpaque) {
  const struct {
    const char* what;
    uint32_t odd;  // one pixel among opaque grey ones
    bool onSurface;
  } cases[] = {
      {"opaque", kOpaqueGrey, true},
      {"one pixel of alpha 128", 0x80808080, false},
      {"one fully transparent pixel", 0x00000000, false},
  };
  for (const auto& c : cases) {
    // Width 2 makes a 2 by 2 picture; Rect(0, 1, 2, 1) is its bottom row, indices 2 and 3, so the
    // odd pixel at index 1 is never painted and must survive either path.
    auto image = MakeImage({kOpaqueGrey, c.odd, kOpaqueGrey, kOpaqueGrey}, 2);
    image->FillRect(Rect(0, 1, 2, 1), Color(255, 0, 0), DRAWMODE_NORMAL);
    EXPECT_EQ(image->HasSurface(), c.onSurface) << c.what;
    EXPECT_EQ(image->HasBits(), !c.onSurface) << c.what << ": the surface holds the pixels";
    // GetBits must give pixels even when HasBits is false, so in the opaque case they are read
    // back from the surface.
    const uint32_t* bits = image->GetBits();
    ASSERT_TRUE(bits) << c.what;
    EXPECT_EQ(bits[1], c.odd) << c.what << ": untouched pixel kept";
    EXPECT_EQ(bits[2], kRed) << c.what;
    EXPECT_EQ(bits[3], kRed) << c.what;
  }
}

TEST_F(DDImageTest, TheScreenImageIsDrawnOnItsSurface) {
  PaintScreen(Color(0, 255, 0));
  EXPECT_TRUE(Screen()->HasSurface());
  EXPECT_FALSE(Screen()->HasBits());
  EXPECT_EQ(ScreenPixel(3, 3), 0xFF00FF00u);
}

TEST_F(DDImageTest, TranslucentAndAdditiveFillsOnTheSurface) {
  PaintScreen(Color(100, 0, 200));
  // For red, (100 * 128 + 127) >> 8 = 50, plus 127 from the white source, gives 177 in the low
  // byte; blue 200 gives 100 + 127 = 227.
  Screen()->FillRect(Rect(0, 0, 1, 1), Color(255, 255, 255, 128), DRAWMODE_NORMAL);
  Screen()->FillRect(Rect(1, 0, 1, 1), Color(100, 200, 100), DRAWMODE_ADDITIVE);
  // Per channel: (d * 128 + 127) >> 8 plus (((255 * 128 + 128) >> 8) * 255 + 127) >> 8.
  EXPECT_EQ(ScreenPixel(0, 0), 0xFF000000u | (227u << 16) | (127u << 8) | 177u);
  // Additive on (100, 0, 200): red 100 + 100 = 200, green 0 + 200 = 200, blue 200 + 100 = 300
  // saturates at 255.
  EXPECT_EQ(ScreenPixel(1, 0), 0xFF000000u | (255u << 16) | (200u << 8) | 200u);
}

TEST_F(DDImageTest, FillsStayInsideTheSurface) {
  PaintScreen(Color(0, 0, 0));
  // The first rectangle overhangs every edge and must be clipped to the screen; the second starts
  // just past the right edge and must draw nothing.
  Screen()->FillRect(Rect(-5, -5, 1000, 1000), Color(255, 255, 255), DRAWMODE_NORMAL);
  Screen()->FillRect(Rect(kWidth, 0, 10, 10), Color(255, 0, 0), DRAWMODE_ADDITIVE);
  EXPECT_EQ(ScreenPixel(kWidth - 1, kHeight - 1), kWhite);
}

TEST_F(DDImageTest, OpaqueAndCutOutPicturesAreCopiedWithTheirKey) {
  PaintScreen(Color(0, 0, 255));
  // Opaque red and fully transparent pixels only: a keyed surface, copied by the platform.
  auto picture = MakeImage({kRed, 0x00000000, 0x00FFFFFF, kRed}, 2);
  ASSERT_TRUE(picture->BuildSurface());
  ASSERT_TRUE(picture->GetSurface()->ColorKey().has_value());
  // At (4, 2), picture indices 1 and 2 land on (5, 2) and (4, 3); both are transparent, one with
  // white colour bits, and both must leave the blue screen showing.
  Screen()->Blt(picture.get(), 4, 2, Rect(0, 0, 2, 2), Color::White, DRAWMODE_NORMAL);
  EXPECT_EQ(ScreenPixel(4, 2), kRed);
  EXPECT_EQ(ScreenPixel(5, 2), 0xFFFF0000u) << "transparent pixel leaves the screen";
  EXPECT_EQ(ScreenPixel(4, 3), 0xFFFF0000u);
  EXPECT_EQ(ScreenPixel(5, 3), kRed);
  EXPECT_TRUE(picture->HasBits()) << "a platform blit does not touch the picture's memory";
}

TEST_F(DDImageTest, PartialAlphaIsBlendedInSoftware) {
  PaintScreen(Color(0, 0, 0));
  auto picture = MakeImage({0x80FFFFFF, kWhite}, 2);
  // Partial alpha on any pixel makes BuildSurface refuse, so the blit below blends from memory.
  EXPECT_FALSE(picture->BuildSurface()) << "a picture with alpha keeps drawing from memory";
  Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, 2, 1), Color::White, DRAWMODE_NORMAL);
  // As the memory image's opaque path: trunc(0 * 128 / 256) + trunc(255 * 128 / 256) = 127.
  EXPECT_EQ(ScreenPixel(0, 0), 0xFF7F7F7Fu);
  EXPECT_EQ(ScreenPixel(1, 0), kWhite);
}

// Over a whole screen of mixed pixels (runs of transparent, opaque and partial ones), plain and
// tinted, on both display depths: every screen pixel is what the formulas give one at a time.
TEST_F(DDImageTest, BlendsGiveTheFormulasValuesOnBothDepths) {
  // Each depth gets its own Init, and the expected values pass through that display's format, so
  // the 16-bit depth is checked with its loss of precision.
  for (bool windowed : {true, false}) {
    ASSERT_EQ(Init(windowed), DDInterface::RESULT_OK);
    for (const Color& tint : {Color::White, Color(200, 120, 255, 140)}) {
      std::vector<uint32_t> below(kWidth * kHeight), picture(kWidth * kHeight);
      for (size_t i = 0; i < below.size(); ++i) {
        below[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        // Pixels come in groups of five: transparent, then opaque, then partial, repeating.
        // Partial alpha stays in 1 to 254; for example, i = 10 gives (370 % 254) + 1 = 117.
        const uint32_t alpha = (i / 5) % 3 == 0 ? 0 : (i / 5) % 3 == 1 ? 255 : (i * 37) % 254 + 1;
        picture[i] = (alpha << 24) | static_cast<uint32_t>(i * 40503u & 0xFFFFFF);
      }
      auto under = MakeImage(below, kWidth);
      // The background reaches the screen through its surface, and before records what the screen
      // actually kept, so a lossy depth does not skew the expectation.
      under->BuildSurface();
      Screen()->Blt(under.get(), 0, 0, Rect(0, 0, kWidth, kHeight), Color::White, DRAWMODE_NORMAL);
      std::vector<uint32_t> before(Screen()->GetBits(), Screen()->GetBits() + kWidth * kHeight);
      auto over = MakeImage(picture, kWidth);
      Screen()->Blt(over.get(), 0, 0, Rect(0, 0, kWidth, kHeight), tint, DRAWMODE_NORMAL);
      const auto t = Zestral::PixelMath::MakeTint(tint.mRed, tint.mGreen, tint.mBlue, tint.mAlpha);
      for (int i = 0; i < kWidth * kHeight; ++i) {
        const uint32_t a = picture[i] >> 24;
        // A tinted blit should match BlendTinted; an untinted one follows the opaque fast path
        // instead: alpha 255 copies, alpha 0 skips, and anything else blends onto the opaque
        // screen.
        uint32_t expected = Zestral::PixelMath::BlendTinted(before[i], picture[i], t);
        if (tint == Color::White)
          expected = a == 255 ? picture[i]
                     : a == 0 ? before[i]
                              : Zestral::PixelMath::BlendOntoOpaque(before[i], picture[i]);
        // What the display keeps of that colour: its own conversion, read back.
        const Zestral::NativeFormat& f = mDD->Format();
        // The expected colour is converted to the display's native value, and each channel is
        // decoded back into its byte with red low and alpha forced to 255, as ScreenPixel returns
        // it.
        const uint32_t native = mDD->ColorToNative(expected);
        expected = 0xFF000000u | f.Decode(native, 0) | (f.Decode(native, 1) << 8) |
                   (f.Decode(native, 2) << 16);
        EXPECT_EQ(ScreenPixel(i % kWidth, i / kWidth), expected)
            << "pixel " << i << (windowed ? " window" : " full screen") << " tint " << tint.mAlpha;
      }
    }
  }
}

// The transparent pixels' key never equals an opaque pixel's value.
TEST_F(DDImageTest, ColourKeyAvoidsOpaqueValues) {
  const struct {
    const char* what;
    bool fullscreen;
    std::vector<uint32_t> pixels;
    uint32_t key;
  } cases[] = {
      {"first transparent pixel's own value", false, {kRed, 0x00123456, kBlack}, 0x00563412},
      {"collides with opaque black", false, {kBlack, 0x00000000}, 1},
      {"collides, 0 and 1 taken", false, {kBlack, 0xFF010000, 0x00000000}, 2},
      // (3, 0, 0) converts to 0 in 5-6-5, like black.
      {"collides after conversion", true, {kBlack, 0x00000003}, 1},
      {"later transparent pixels share the key", false, {0x00000001, kBlack, 0x000000FF}, 0x00010000},
  };
  // Worked keys: 0x00123456 becomes 0x00563412, the same colour in the surface's red-high order.
  // Transparent black collides with opaque black, so the key is 1. Black and 0xFF010000 (native
  // value 1) take 0 and 1, leaving 2. In 5-6-5, transparent red 3 converts to black's 0, so the
  // key moves to 1. A later transparent pixel of another colour shares the first one's key.
  for (const auto& c : cases) {
    // Init's argument means windowed, hence the negation.
    ASSERT_EQ(Init(!c.fullscreen), DDInterface::RESULT_OK);
    auto image = MakeImage(c.pixels, static_cast<int>(c.pixels.size()));
    ASSERT_TRUE(image->BuildSurface()) << c.what;
    EXPECT_EQ(image->GetSurface()->ColorKey().value_or(0xDEAD), c.key) << c.what;
    // Drawn onto a white screen, exactly the transparent pixels show white.
    PaintScreen(Color(255, 255, 255));
    Screen()->Blt(image.get(), 0, 0, Rect(0, 0, image->GetWidth(), 1), Color::White, DRAWMODE_NORMAL);
    for (size_t i = 0; i < c.pixels.size(); ++i) {
      const bool transparent = (c.pixels[i] >> 24) == 0;
      EXPECT_EQ(ScreenPixel(static_cast<int>(i), 0) == kWhite, transparent) << c.what << " pixel " << i;
    }
  }
}

TEST_F(DDImageTest, KeyedSurfaceTakesItsFirstPixel) {
  auto image = MakeImage({0xFFFF00FF, kRed, 0xFFFF00FF}, 3);  // magenta background
  // The key is the first pixel's colour whatever its alpha. Magenta has equal red and blue, so it
  // reads the same in either channel order, and the two magenta pixels leave the black screen
  // showing.
  image->BuildKeyedSurface();
  ASSERT_TRUE(image->HasSurface());
  EXPECT_EQ(image->GetSurface()->ColorKey().value_or(0), 0x00FF00FFu);
  PaintScreen(Color(0, 0, 0));
  Screen()->Blt(image.get(), 0, 0, Rect(0, 0, 3, 1), Color::White, DRAWMODE_NORMAL);
  EXPECT_EQ(ScreenPixel(0, 0), kBlack);
  EXPECT_EQ(ScreenPixel(1, 0), kRed);
  EXPECT_EQ(ScreenPixel(2, 0), kBlack);
}

TEST_F(DDImageTest, TintedAndVolatileBlitsAreDrawnInSoftware) {
  auto picture = MakeImage({kWhite, 0x00000000}, 2);
  ASSERT_TRUE(picture->BuildSurface());
  PaintScreen(Color(0, 0, 0));
  // A non-white tint sends even a keyed surface through software blending, and the transparent
  // pixel still leaves black.
  Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, 2, 1), Color(255, 0, 0), DRAWMODE_NORMAL);
  EXPECT_EQ(ScreenPixel(0, 0), 0xFF0000FDu) << "white tinted red: trunc(255 * 255 * 255 / 65536)";
  EXPECT_EQ(ScreenPixel(1, 0), kBlack);

  auto changing = MakeImage({0xFF203040}, 1);
  // Marked volatile before its first blit, the picture builds no surface and is drawn from memory.
  changing->SetVolatile(true);
  Screen()->Blt(changing.get(), 2, 0, Rect(0, 0, 1, 1), Color::White, DRAWMODE_NORMAL);
  EXPECT_FALSE(changing->HasSurface()) << "a volatile picture gets no surface of its own";
  EXPECT_EQ(ScreenPixel(2, 0), 0xFF203040u);
}

TEST_F(DDImageTest, AdditiveBlitSaturatesAndSkipsBlack) {
  PaintScreen(Color(200, 100, 0));
  auto glow = MakeImage({kWhite, kBlack, 0xFF400000}, 3);
  // The screen is (200, 100, 0), stored as 0xFF0064C8. White saturates every channel, black adds
  // nothing, and 0xFF400000 adds 64 to blue only.
  Screen()->Blt(glow.get(), 0, 0, Rect(0, 0, 3, 1), Color::White, DRAWMODE_ADDITIVE);
  EXPECT_EQ(ScreenPixel(0, 0), kWhite);
  EXPECT_EQ(ScreenPixel(1, 0), 0xFF0064C8u);
  EXPECT_EQ(ScreenPixel(2, 0), 0xFF4064C8u);
}

TEST_F(DDImageTest, BlitsAreClippedToBothPictures) {
  PaintScreen(Color(0, 0, 0));
  auto picture = MakeImage(std::vector<uint32_t>(16, kWhite), 4);
  ASSERT_TRUE(picture->BuildSurface());
  // The first blit starts two rows above the screen, so picture rows 2 and 3 land on screen rows 0
  // and 1 and row 2 stays black. The second asks for a 10 by 10 rectangle of a 4 by 4 picture and
  // must clip to the 2 by 2 that exists.
  Screen()->Blt(picture.get(), kWidth - 2, -2, Rect(0, 0, 4, 4), Color::White, DRAWMODE_NORMAL);
  Screen()->Blt(picture.get(), 0, 4, Rect(2, 2, 10, 10), Color(1, 2, 3), DRAWMODE_NORMAL);
  Screen()->Blt(picture.get(), 5, 5, Rect(0, 0, 4, 4), Color::White, DRAWMODE_ADDITIVE);
  EXPECT_EQ(ScreenPixel(kWidth - 1, 1), kWhite);
  EXPECT_EQ(ScreenPixel(kWidth - 1, 2), kBlack);
}

TEST_F(DDImageTest, LockingNestsAndABlitWorksWhileLocked) {
  auto picture = MakeImage({kRed}, 1);
  ASSERT_TRUE(picture->BuildSurface());
  PaintScreen(Color(0, 0, 0));
  // Locks count up. A blit while locked leaves the count alone, the surface stays locked until the
  // count returns to zero, and an unlock with no lock held returns false.
  ASSERT_TRUE(Screen()->LockSurface());
  ASSERT_TRUE(Screen()->LockSurface());
  EXPECT_EQ(Screen()->GetLockCount(), 2);
  Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, 1, 1), Color::White, DRAWMODE_NORMAL);
  EXPECT_EQ(Screen()->GetLockCount(), 2);
  EXPECT_TRUE(Screen()->GetSurface()->IsLocked());
  EXPECT_TRUE(Screen()->UnlockSurface());
  EXPECT_TRUE(Screen()->GetSurface()->IsLocked());
  EXPECT_TRUE(Screen()->UnlockSurface());
  EXPECT_FALSE(Screen()->UnlockSurface());
  EXPECT_EQ(ScreenPixel(0, 0), kRed);
}

TEST_F(DDImageTest, DrawLineCases) {
  const struct {
    const char* what;
    double x0, y0, x1, y1;
    std::vector<std::pair<int, int>> lit;
  } cases[] = {
      {"horizontal, leftwards", 5, 3, 1, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"vertical, upwards", 2, 6, 2, 4, {{2, 4}, {2, 5}, {2, 6}}},
      {"single point", 7, 7, 7, 7, {{7, 7}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"shallow, drawn backwards", 4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"fractions truncated", 1.9, 1.2, 3.7, 3.99, {{1, 1}, {2, 2}, {3, 3}}},
      {"leaves the screen", -2, -2, 1, 1, {{0, 0}, {1, 1}}},
  };
  // Endpoints are included in either direction. Fractions are truncated, so (1.9, 1.2) becomes (1,
  // 1) and (3.7, 3.99) becomes (3, 3), and a line leaving the screen keeps only its visible
  // pixels. Counting every white pixel also catches stray ones.
  for (const auto& c : cases) {
    PaintScreen(Color(0, 0, 0));
    Screen()->DrawLine(c.x0, c.y0, c.x1, c.y1, Color(255, 255, 255), DRAWMODE_NORMAL);
    int litCount = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) litCount += ScreenPixel(x, y) == kWhite;
    EXPECT_EQ(litCount, static_cast<int>(c.lit.size())) << c.what;
    for (auto [x, y] : c.lit) EXPECT_EQ(ScreenPixel(x, y), kWhite) << c.what << " at " << x << "," << y;
  }
}

TEST_F(DDImageTest, AdditiveLineAddsToWhatIsThere) {
  PaintScreen(Color(100, 0, 0));
  // On red 100, the line's red 200 saturates to 255 and its green 10 is added at (0, 0); (0, 1) is
  // not on the line and keeps 0x64.
  Screen()->DrawLine(0, 0, 2, 1, Color(200, 10, 0), DRAWMODE_ADDITIVE);
  EXPECT_EQ(ScreenPixel(0, 0), 0xFF000AFFu);
  EXPECT_EQ(ScreenPixel(0, 1), 0xFF000064u);
}

TEST_F(DDImageTest, NoLinesOnPicturesWithTransparency) {
  for (uint32_t odd : {0x80FFFFFFu, 0x00000000u}) {
    auto image = MakeImage({kBlack, kBlack, kBlack, odd}, 2);
    // Both lines pass through pixel 0, yet pixels 0 and 1 stay black: a picture with a pixel below
    // full alpha takes no line, whether that pixel is partial or fully transparent.
    image->DrawLine(0, 0, 1, 0, Color(255, 255, 255), DRAWMODE_NORMAL);
    image->DrawLine(0, 0, 1, 1, Color(255, 255, 255), DRAWMODE_NORMAL);
    EXPECT_EQ(image->GetBits()[0], kBlack) << std::hex << odd;
    EXPECT_EQ(image->GetBits()[1], kBlack) << std::hex << odd;
  }
}

TEST_F(DDImageTest, SwitchingModesKeepsEveryImagesPixels) {
  std::vector<uint32_t> pixels;
  // Twelve distinct opaque colours. One image keeps memory plus surface; the other is filled, so
  // only its surface holds pixels, and 0xFFC9390D is (13, 57, 201) with red low.
  for (uint32_t i = 0; i < 12; ++i) pixels.push_back(0xFF000000u | (i * 0x0B1D29u));
  auto loaded = MakeImage(pixels, 4);
  ASSERT_TRUE(loaded->BuildSurface());
  auto drawn = MakeImage(pixels, 4);
  drawn->FillRect(Rect(0, 0, 2, 1), Color(13, 57, 201), DRAWMODE_NORMAL);  // only on its surface now
  ASSERT_FALSE(drawn->HasBits());
  std::vector<uint32_t> expectDrawn = pixels;
  expectDrawn[0] = expectDrawn[1] = 0xFFC9390Du;

  // Alternating full screen and windowed rebuilds both surfaces at 16 and 32 bits, yet the pixels
  // read back exactly, so a 16-bit surface's rounding never reaches them.
  for (bool windowed : {false, true, false, true}) {
    ASSERT_EQ(Init(windowed), DDInterface::RESULT_OK);
    EXPECT_TRUE(loaded->HasSurface()) << "surfaces are made again";
    EXPECT_EQ(loaded->GetSurface()->Format().bitsPerPixel, windowed ? 32 : 16);
    EXPECT_EQ(std::vector<uint32_t>(loaded->GetBits(), loaded->GetBits() + 12), pixels);
    EXPECT_EQ(std::vector<uint32_t>(drawn->GetBits(), drawn->GetBits() + 12), expectDrawn);
  }
}

TEST_F(DDImageTest, ImagesDrawnInFullScreenDoNotDriftAcrossSwitches) {
  ASSERT_EQ(Init(false), DDInterface::RESULT_OK);
  auto image = MakeImage(std::vector<uint32_t>(4, kBlack), 2);
  image->FillRect(Rect(0, 0, 2, 2), Color(77, 140, 201), DRAWMODE_NORMAL);
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  // After the full-screen fill the pixels already carry the 16-bit rounding; first records that
  // value, and the switches below must not round it further.
  const uint32_t first = image->GetBits()[0];
  image->FillRect(Rect(1, 1, 1, 1), Color(1, 1, 1), DRAWMODE_NORMAL);  // drop the memory copy again
  for (bool windowed : {false, true, false, true}) ASSERT_EQ(Init(windowed), DDInterface::RESULT_OK);
  EXPECT_EQ(image->GetBits()[0], first);
}

TEST_F(DDImageTest, ReadingBackA16BitSurfaceKeepsFullIntensity) {
  ASSERT_EQ(Init(false), DDInterface::RESULT_OK);
  // Full white and full red on the 16-bit screen must read back as 255, not a value short of it.
  PaintScreen(Color(255, 255, 255));
  EXPECT_EQ(ScreenPixel(0, 0), kWhite);
  PaintScreen(Color(255, 0, 0));
  EXPECT_EQ(ScreenPixel(0, 0), kRed);
}

TEST_F(DDImageTest, StretchingOnTheSurfaceMatchesStretchingInMemory) {
  auto picture = MakeImage({kRed, 0x80FFFFFF, kWhite, 0x00000000}, 2);
  for (bool fast : {true, false}) {
    Zestral::MemoryImage memory;
    std::vector<uint32_t> below(kWidth * kHeight, 0xFF336699u);
    // Memory and screen start from identical pixels and take the same stretch, fast and filtered,
    // so any difference comes from the surface path.
    memory.SetBits(below.data(), kWidth, kHeight);
    Screen()->SetBits(below.data(), kWidth, kHeight);  // written through to the surface
    const Rect dest(3, 1, 5, 3);
    const Zestral::FRect src(0, 0, 2, 2);
    memory.StretchBlt(picture.get(), dest, src, Color::White, DRAWMODE_NORMAL, fast);
    Screen()->StretchBlt(picture.get(), dest, src, Color::White, DRAWMODE_NORMAL, fast);
    ASSERT_TRUE(Screen()->HasSurface());
    for (int i = 0; i < kWidth * kHeight; ++i) {
      EXPECT_EQ(ScreenPixel(i % kWidth, i / kWidth), memory.GetBits()[i]) << "fast " << fast << " pixel " << i;
    }
  }
}

TEST_F(DDImageTest, RotatedPicturesReachTheSurface) {
  auto picture = MakeImage({kRed, kWhite}, 2);
  PaintScreen(Color(0, 0, 0));
  // A quarter turn about the picture's left pixel: the right pixel ends above it.
  Screen()->BltRotated(picture.get(), 5, 5, Rect(0, 0, 2, 1), Color::White, DRAWMODE_NORMAL,
                       M_PI / 2, 0.5, 0.5);
  // The pivot (0.5, 0.5) is the centre of the left pixel, which stays at (5, 5); the right pixel
  // turns to (5, 4), and (6, 5) keeps black.
  EXPECT_EQ(ScreenPixel(5, 5), kRed);
  EXPECT_EQ(ScreenPixel(5, 4), kWhite);
  EXPECT_EQ(ScreenPixel(6, 5), kBlack);
}

TEST_F(DDImageTest, DrawingFromItselfUsesTheOldPixels) {
  PaintScreen(Color(0, 0, 0));
  Screen()->FillRect(Rect(0, 0, 1, 1), Color(255, 255, 255), DRAWMODE_NORMAL);
  // The screen is blitted onto itself one pixel to the right with a non-white tint; pixel 2 must
  // receive pixel 1's old black, not the white just drawn there.
  Screen()->Blt(Screen(), 1, 0, Rect(0, 0, 2, 1), Color(255, 255, 255, 254), DRAWMODE_NORMAL);
  EXPECT_NE(ScreenPixel(1, 0), kBlack);
  EXPECT_EQ(ScreenPixel(2, 0), kBlack) << "read before pixel 1 was drawn";
}

TEST_F(DDImageTest, ChangingMemoryPixelsDropsTheSurface) {
  auto image = MakeImage({kRed, kRed}, 2);
  ASSERT_TRUE(image->BuildSurface());
  // A write through GetBits is followed by PixelsChanged so the outdated surface is dropped and
  // the next blit shows white.
  image->GetBits()[0] = kWhite;
  image->PixelsChanged();
  EXPECT_FALSE(image->HasSurface());
  PaintScreen(Color(0, 0, 0));
  Screen()->Blt(image.get(), 0, 0, Rect(0, 0, 2, 1), Color::White, DRAWMODE_NORMAL);
  EXPECT_EQ(ScreenPixel(0, 0), kWhite);

  ASSERT_TRUE(image->BuildSurface());
  // MakePalette drops the surface again, and Create sets the new size with no pixels in memory.
  ASSERT_TRUE(image->MakePalette());
  EXPECT_FALSE(image->HasSurface()) << "a palette image draws from memory";
  image->Create(3, 3);
  EXPECT_FALSE(image->HasBits());
  EXPECT_EQ(image->GetWidth(), 3);
}

// A large blit of a mostly transparent picture draws it from its sparse form; every way of
// changing its pixels drops that form, so the next blit shows the new pixels.
TEST_F(DDImageTest, ChangedPixelsOfAMostlyTransparentPictureAreDrawn) {
  constexpr uint32_t kHalfRed = 0x800000FF;
  constexpr int kSide = 256;  // a blit of the whole picture is large enough
  // kSide * kSide must reach kSparseBlitPixels so that a whole-picture blit takes the sparse path.
  static_assert(int64_t{kSide} * kSide >= DDImage::kSparseBlitPixels);
  std::vector<uint32_t> first(kSide * kSide, 0);
  // Only pixels 0 and 1 are shown, half red; on black that gives trunc(255 * 128 / 256) = 127 red,
  // 0xFF00007F.
  first[0] = first[1] = kHalfRed;
  const struct {
    const char* how;
    void (*change)(DDImage& picture);  // turns pixel 1 white
  } cases[] = {
      {"GetBits and PixelsChanged", [](DDImage& p) {
         p.GetBits()[1] = kWhite;
         p.PixelsChanged();
       }},
      {"SetBits", [](DDImage& p) {
         std::vector<uint32_t> pixels(kSide * kSide, 0);
         pixels[0] = kHalfRed;
         pixels[1] = kWhite;
         p.SetBits(pixels.data(), kSide, kSide);
       }},
      {"FillRect", [](DDImage& p) { p.FillRect(Rect(1, 0, 1, 1), Color(255, 255, 255), DRAWMODE_NORMAL); }},
  };
  for (const auto& c : cases) {
    auto picture = MakeImage(first, kSide);
    PaintScreen(Color(0, 0, 0));
    Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, kSide, kSide), Color::White, DRAWMODE_NORMAL);
    // The first blit must have built the sparse form, or the case would not show it being dropped.
    ASSERT_NE(picture->GetSparsePixels(), nullptr) << c.how;
    EXPECT_EQ(ScreenPixel(1, 0), 0xFF00007Fu) << c.how;
    c.change(*picture);
    PaintScreen(Color(0, 0, 0));
    Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, kSide, kSide), Color::White, DRAWMODE_NORMAL);
    // Pixel 0 stays half red after every change, and pixel 1 must now be white, which an outdated
    // sparse form would not draw.
    EXPECT_EQ(ScreenPixel(0, 0), 0xFF00007Fu) << c.how;
    EXPECT_EQ(ScreenPixel(1, 0), kWhite) << c.how;
  }
}

}  // namespace

namespace {

// A picture whose pixels live only on its surface can still be drawn into a picture with alpha
// (drawn in memory) and stretched onto the screen.
TEST_F(DDImageTest, SurfaceOnlyPicturesCanBeDrawnFrom) {
  auto source = MakeImage({kBlack, kBlack}, 2);
  source->FillRect(Rect(0, 0, 2, 1), Color(255, 0, 0), DRAWMODE_NORMAL);
  ASSERT_FALSE(source->HasBits());
  auto target = MakeImage({0x80000000, 0x80000000}, 2);
  target->Blt(source.get(), 0, 0, Rect(0, 0, 2, 1), Color::White, DRAWMODE_NORMAL);
  // Opaque red over 0x80000000 memory pixels: full source alpha gives blend weight 255, so red
  // becomes trunc(255 * 255 / 256) = 254.
  EXPECT_EQ(target->GetBits()[0] & 0xFF, 0xFEu);
  source->FillRect(Rect(0, 0, 2, 1), Color(0, 255, 0), DRAWMODE_NORMAL);
  ASSERT_FALSE(source->HasBits());
  PaintScreen(Color(0, 0, 0));
  Screen()->StretchBlt(source.get(), Rect(0, 0, 4, 2), Zestral::FRect(0, 0, 2, 1), Color::White,
                       DRAWMODE_NORMAL, true);
  // The 2 by 1 green source is doubled to 4 by 2, so its right pixel reaches (3, 1) with green
  // 0xFE.
  EXPECT_EQ(ScreenPixel(3, 1) & 0xFF00, 0xFE00u);
  // A plain memory image reads the surface back too, for blits and both stretches.
  Zestral::MemoryImage plain;
  plain.Create(4, 2);
  plain.Blt(source.get(), 0, 0, Rect(0, 0, 2, 1), Color::White, DRAWMODE_NORMAL);
  EXPECT_EQ(plain.GetBits()[1] & 0xFF00, 0xFE00u);
  for (bool fast : {true, false}) {
    plain.StretchBlt(source.get(), Rect(0, 0, 4, 2), Zestral::FRect(0, 0, 2, 1), Color::White,
                     DRAWMODE_NORMAL, fast);
    // Index 7 is (3, 1); the filtered stretch may mix in neighbours, so only nearly full green is
    // required.
    EXPECT_GE((plain.GetBits()[7] >> 8) & 0xFF, 0xF0u) << (fast ? "fast" : "filtered");
  }
}

}  // namespace
