/*
 * Checks DDInterface against the headless backend through the DisplayTest fixture, calling Init
 * again on the same object from case to case. It covers the result-code names, which desktop
 * depths a window accepts, and the code each failing set-up step gives. It also checks the native
 * pixel format tables and what Redraw presents, in full and by area. The last tests cover
 * surface-only drawing and images that outlive the display. Faults are injected by setting flags
 * in the backend's Fail() record before Init or Redraw.
 */
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/NativeFormat.h"

#include "tests/framework/graphics_display/DisplayFixture.h"

namespace {

using Zestral::Color;
using Zestral::DDInterface;
using Zestral::Rect;

// ResultToString maps codes 0 to 6 to their names in order; any other value, negative ones
// included, gives RESULT_UNKNOWN.
TEST(DDInterfaceResults, NamesEveryCode) {
  const char* names[] = {"RESULT_OK", "RESULT_FAIL", "RESULT_DD_CREATE_FAIL", "RESULT_SURFACE_FAIL",
                         "RESULT_EXCLUSIVE_FAIL", "RESULT_DISPCHANGE_FAIL", "RESULT_INVALID_COLORDEPTH"};
  // The loop relies on the codes running from 0 in the order of the names array, so 7 is the first
  // code past the table.
  for (int code = 0; code < 7; ++code) EXPECT_EQ(DDInterface::ResultToString(code), names[code]);
  EXPECT_EQ(DDInterface::ResultToString(7), "RESULT_UNKNOWN");
  EXPECT_EQ(DDInterface::ResultToString(-1), "RESULT_UNKNOWN");
}

TEST_F(DisplayTest, DesktopDepthDecidesWhetherAWindowCanBeUsed) {
  // A window is accepted only on a 16- or 32-bit desktop; 8 and 24 bits give
  // RESULT_INVALID_COLORDEPTH.
  const struct {
    int bits;
    int result;
  } cases[] = {
      {24, DDInterface::RESULT_INVALID_COLORDEPTH},
      {8, DDInterface::RESULT_INVALID_COLORDEPTH},
      {16, DDInterface::RESULT_OK},
      {32, DDInterface::RESULT_OK},
  };
  for (const auto& c : cases) {
    mBackend->SetDesktopBitsPerPixel(c.bits);
    EXPECT_EQ(Init(true), c.result) << c.bits << " bits";
    // IsInitialized follows the last Init, so after the failing 24- and 8-bit cases the same
    // object still initializes at 16 and 32 bits.
    EXPECT_EQ(mDD->IsInitialized(), c.result == DDInterface::RESULT_OK);
  }
  // Full screen sets its own 16-bit mode, whatever the desktop.
  mBackend->SetDesktopBitsPerPixel(24);
  EXPECT_EQ(Init(false), DDInterface::RESULT_OK);
  EXPECT_EQ(mDD->Format().bitsPerPixel, 16);
}

TEST_F(DisplayTest, EachFailingStepGivesItsCode) {
  using Failures = Platform::HeadlessBackend::Failures;
  // Each case names one Failures flag through a pointer to member, so the loop can switch on
  // exactly that fault.
  const struct {
    const char* step;
    bool Failures::*flag;
    bool windowed;
    int result;
  } cases[] = {
      {"display object", &Failures::createDisplay, true, DDInterface::RESULT_DD_CREATE_FAIL},
      {"primary, windowed", &Failures::primary, true, DDInterface::RESULT_SURFACE_FAIL},
      {"drawing surface, windowed", &Failures::offscreen, true, DDInterface::RESULT_SURFACE_FAIL},
      {"exclusive mode", &Failures::exclusive, false, DDInterface::RESULT_EXCLUSIVE_FAIL},
      {"display mode", &Failures::displayMode, false, DDInterface::RESULT_DISPCHANGE_FAIL},
      {"primary, full screen", &Failures::primary, false, DDInterface::RESULT_SURFACE_FAIL},
      {"drawing surface, full screen", &Failures::offscreen, false, DDInterface::RESULT_SURFACE_FAIL},
  };
  for (const auto& c : cases) {
    // Clearing every flag first leaves only this case's fault set; otherwise the previous case's
    // flag would stay on and fail an earlier step.
    mBackend->Fail() = {};
    mBackend->Fail().*c.flag = true;
    EXPECT_EQ(Init(c.windowed), c.result) << c.step;
    EXPECT_FALSE(mDD->IsInitialized()) << c.step;
    // Redraw also refuses after a failed Init, so a half-made display never presents.
    EXPECT_FALSE(mDD->Redraw()) << c.step;
  }
  mBackend->Fail() = {};
  // With the faults cleared, the same object initializes again, so a failure leaves nothing that
  // blocks a retry.
  EXPECT_EQ(Init(true), DDInterface::RESULT_OK) << "a later attempt starts afresh";
  // A null window gives RESULT_DD_CREATE_FAIL even with no fault set.
  EXPECT_EQ(mDD->Init(nullptr, true), DDInterface::RESULT_DD_CREATE_FAIL) << "no window";
}

TEST_F(DisplayTest, FormatsDescribeTheirMasks) {
  ASSERT_EQ(Init(false), DDInterface::RESULT_OK);
  const Zestral::NativeFormat& f = mDD->Format();
  EXPECT_EQ(f.bitsPerPixel, 16);
  // Full screen uses the 5-6-5 layout: red is the top 5 bits (mask 0xF800, shift 11), green the
  // next 6 (shift 5), blue the low 5 (shift 0).
  EXPECT_EQ(f.mask[0], 0xF800u);
  EXPECT_EQ(f.bits[0], 5);
  EXPECT_EQ(f.bits[1], 6);
  EXPECT_EQ(f.shift[0], 11);
  EXPECT_EQ(f.shift[1], 5);
  EXPECT_EQ(f.shift[2], 0);
  // convert[c][v] holds channel value v already placed at the channel's position, so green 255
  // fills the whole green mask 0x07E0.
  EXPECT_EQ(f.convert[1][255], 0x07E0u);
  EXPECT_EQ(f.convert[0][8], 0u);     // trunc(0xF800 * 8 / 255) = 0x7C7, outside the mask
  // trunc(0xF800 * 9 / 255) = 2240 = 0x8C0, and masking with 0xF800 leaves 0x800, the lowest red
  // step.
  EXPECT_EQ(f.convert[0][9], 0x800u);
  // Sums of two channel values saturate at the channel's maximum.
  EXPECT_EQ(f.saturation[0][31 + 31], 31u);
  // The tables are indexed by the sum of two values, up to twice the maximum; green's 63 + 63 =
  // 126 clamps to 63.
  EXPECT_EQ(f.saturation[1][63 + 63], 63u);
  EXPECT_EQ(mDD->ColorToNative(0xFFFFFFFF), 0xFFFFu);
  EXPECT_EQ(mDD->ColorToNative(0x000000FF), 0xF800u);  // red is the low byte

  // Init again windowed, on the fixture's default 32-bit desktop, replaces the 16-bit format with
  // a 32-bit one.
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  EXPECT_EQ(mDD->Format().bitsPerPixel, 32);
  // Input red 0x11, green 0x22, blue 0x33 land as 0x112233, so this format keeps red in bits 16 to
  // 23, and the input's zero top byte stays zero.
  EXPECT_EQ(mDD->ColorToNative(0x00332211), 0x00112233u);
}

// Formats of 8-bit channels convert by shifting; the results are the tables' to the bit.
TEST(NativeFormatTest, ByteChannelsConvertAsTheTablesDo) {
  for (auto format : {Platform::PixelFormat::Xrgb8888(),
                      Platform::PixelFormat{32, 0x000000FF, 0x0000FF00, 0x00FF0000}}) {
    Zestral::NativeFormat f;
    ASSERT_TRUE(f.Set(format));
    // byteChannels is set for both layouts, red high or red low, since each channel has 8 bits.
    ASSERT_TRUE(f.byteChannels);
    for (uint32_t v = 0; v < 256; ++v) {
      // The channels take different values per v (for v = 2: red 2, green 253, blue 14), so a
      // swapped channel would show up.
      const uint32_t packed = v | ((255 - v) << 8) | (((v * 7) & 0xFF) << 16) | 0xFF000000u;
      const uint32_t byTables =
          f.convert[0][v] | f.convert[1][255 - v] | f.convert[2][(v * 7) & 0xFF];
      // ColorToNative must equal the OR of the three per-channel table entries.
      EXPECT_EQ(f.ColorToNative(packed), byTables) << v;
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(f.Decode(byTables, c), f.decode[c][f.Channel(byTables, c)]) << v;
    }
  }
  Zestral::NativeFormat f;
  ASSERT_TRUE(f.Set(Platform::PixelFormat::Rgb565()));
  // 565 channels are 5 and 6 bits wide, so byteChannels stays false.
  EXPECT_FALSE(f.byteChannels);
}

TEST_F(DisplayTest, RedrawShowsTheScreenImageInBothModes) {
  for (bool windowed : {true, false}) {
    ASSERT_EQ(Init(windowed), DDInterface::RESULT_OK);
    // Blue over the whole screen and one white pixel at (2, 1).
    Screen()->FillRect(Rect(0, 0, kWidth, kHeight), Color(0, 0, 255), Zestral::DRAWMODE_NORMAL);
    Screen()->FillRect(Rect(2, 1, 1, 1), Color(255, 255, 255), Zestral::DRAWMODE_NORMAL);
    ASSERT_TRUE(mDD->Redraw()) << windowed;
    ASSERT_EQ(mBackend->Screen().size(), static_cast<size_t>(kWidth * kHeight));
    // The backend keeps red in the low byte with opaque alpha, so blue reads 0xFFFF0000 in the
    // windowed 32-bit mode and the full-screen 16-bit mode alike.
    EXPECT_EQ(mBackend->Screen()[0], 0xFFFF0000u) << windowed;
    // Pixel (2, 1) is at index 1 * 16 + 2 = 18.
    EXPECT_EQ(mBackend->Screen()[1 * kWidth + 2], 0xFFFFFFFFu) << windowed;
  }
  // The present fails after a successful Init, and Redraw passes the failure on.
  mBackend->Fail().present = true;
  EXPECT_FALSE(mDD->Redraw()) << "a failed present is reported";
}

// Only the area drawn since the last present is sent, in both modes; the first present after
// the display was made goes whole whatever it is told.
TEST_F(DisplayTest, RedrawSendsWhatWasDrawnAndFirstTheWholeScreen) {
  for (bool windowed : {true, false}) {
    ASSERT_EQ(Init(windowed), DDInterface::RESULT_OK);
    Screen()->FillRect(Rect(0, 0, kWidth, kHeight), Color(0, 0, 255), Zestral::DRAWMODE_NORMAL);
    // The area is only pixel (0, 0), yet the last pixel comes out blue because the first present
    // sends the whole screen.
    ASSERT_TRUE(mDD->Redraw(Rect(0, 0, 1, 1))) << windowed;
    EXPECT_EQ(mBackend->Screen()[kWidth * kHeight - 1], 0xFFFF0000u) << windowed;
    Screen()->FillRect(Rect(2, 1, 1, 1), Color(255, 255, 255), Zestral::DRAWMODE_NORMAL);
    ASSERT_TRUE(mDD->Redraw(Rect(2, 1, 1, 1))) << windowed;
    Screen()->FillRect(Rect(3, 1, 1, 1), Color(255, 0, 0), Zestral::DRAWMODE_NORMAL);
    // Pixel (0, 0) turns green but lies outside the next area.
    Screen()->FillRect(Rect(0, 0, 1, 1), Color(0, 255, 0), Zestral::DRAWMODE_NORMAL);
    ASSERT_TRUE(mDD->Redraw(Rect(3, 1, 1, 1))) << windowed;
    EXPECT_EQ(mBackend->Screen()[kWidth + 2], 0xFFFFFFFFu) << windowed << ": kept from the last present";
    EXPECT_EQ(mBackend->Screen()[kWidth + 3], 0xFF0000FFu) << windowed;
    EXPECT_EQ(mBackend->Screen()[0], 0xFFFF0000u) << windowed << ": drawn outside the area, not sent";
  }
}

// The display was constructed but Init was never called.
TEST_F(DisplayTest, RedrawBeforeInitFails) { EXPECT_FALSE(mDD->Redraw()); }

TEST_F(DisplayTest, MemoryDrawingOnTheScreenReachesTheWindow) {
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  Screen()->FillRect(Rect(0, 0, kWidth, kHeight), Color(255, 255, 255), Zestral::DRAWMODE_NORMAL);
  Screen()->ClearRect(Rect(0, 0, 1, 1));  // a memory routine: the pixels come back from the surface
  // The screen keeps its surface after the memory routine, so the cleared pixel must have been put
  // back on it before the present.
  EXPECT_TRUE(Screen()->HasSurface());
  ASSERT_TRUE(mDD->Redraw());
  // The cleared pixel arrives as opaque black, and its neighbour keeps the white fill.
  EXPECT_EQ(mBackend->Screen()[0], 0xFF000000u);
  EXPECT_EQ(mBackend->Screen()[1], 0xFFFFFFFFu);
}

TEST_F(DisplayTest, SurfaceOnlyDrawUsesAVideoSurfaceOrFallsBack) {
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  // With surface-only drawing on, the screen image lives in video memory and is hardware only.
  mDD->SetSurfaceOnlyDraw(true);
  ASSERT_TRUE(Screen());
  EXPECT_TRUE(Screen()->IsHardwareOnly());
  EXPECT_TRUE(Screen()->GetSurface()->InVideoMemory());
  Screen()->FillRect(Rect(0, 0, 1, 1), Color(255, 0, 0), Zestral::DRAWMODE_NORMAL);
  EXPECT_EQ(Screen()->GetBits(), nullptr) << "hardware only: no software drawing or reading back";

  mBackend->Fail().videoMemory = true;
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);  // the flag is applied again and fails
  // With video memory failing, the screen falls back to an ordinary surface that is not hardware
  // only.
  EXPECT_FALSE(Screen()->IsHardwareOnly());
  EXPECT_FALSE(Screen()->GetSurface()->InVideoMemory());
}

TEST_F(DisplayTest, SurfaceOnlyDrawInFullScreenDrawsOnTheBackBuffer) {
  ASSERT_EQ(Init(false), DDInterface::RESULT_OK);
  mDD->SetSurfaceOnlyDraw(true);
  // A display image made for this display, filled with green pixels to draw onto the screen.
  auto picture = std::make_unique<Zestral::DDImage>(mDD.get());
  const std::vector<uint32_t> green(kWidth * kHeight, 0xFF00FF00u);
  picture->SetBits(green.data(), kWidth, kHeight);
  picture->SetVolatile(true);  // still drawn by the platform: the screen takes no software drawing
  ASSERT_TRUE(picture->BuildSurface());
  // The result at pixel 5 is the picture's own green, so drawing with White leaves the pixels as
  // they are.
  Screen()->Blt(picture.get(), 0, 0, Rect(0, 0, kWidth, kHeight), Color::White, Zestral::DRAWMODE_NORMAL);
  ASSERT_TRUE(mDD->Redraw());
  EXPECT_EQ(mBackend->Screen()[5], 0xFF00FF00u);
}

TEST_F(DisplayTest, ImagesOutliveTheDisplayAsMemoryImages) {
  ASSERT_EQ(Init(true), DDInterface::RESULT_OK);
  auto image = MakeImage({0xFF102030, 0xFF405060}, 2);
  ASSERT_TRUE(image->BuildSurface());
  // The fill goes only to the surface, so the image holds no memory pixels afterwards.
  image->FillRect(Rect(0, 0, 1, 1), Color(1, 2, 3), Zestral::DRAWMODE_NORMAL);  // pixels only on the surface
  EXPECT_FALSE(image->HasBits());
  // Destroying the display takes the image's surface away, and its pixels are read back into
  // memory first.
  mDD.reset();
  EXPECT_FALSE(image->HasSurface());
  ASSERT_TRUE(image->GetBits());
  // Color(1, 2, 3) reads back as 0xFF030201: red in the low byte and opaque alpha, while pixel 1
  // keeps its original value.
  EXPECT_EQ(image->GetBits()[0], 0xFF030201u);
  EXPECT_EQ(image->GetBits()[1], 0xFF405060u);
}

}  // namespace
