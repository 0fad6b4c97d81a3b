/*
 * Tests the Surface pixel buffer: row padding, Lock exclusivity, Blt refusals and the color key,
 * overlapping copies, SwapPixels and conversion through ReadSurfacePixels. Get32 and Fill32 each
 * lock and unlock around their access, so they must not be called while the surface is already
 * locked. Every pixel offset is y times Pitch plus x times the pixel size, never y times Width.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/SurfacePixels.h"

namespace {

using Platform::PixelFormat;
using Platform::Surface;

// Assumes 4-byte pixels; memcpy avoids an unaligned read. Pixel (1,0) is at byte 4.
uint32_t Get32(Surface& s, int x, int y) {
  uint8_t* p = s.Lock();
  uint32_t v;
  std::memcpy(&v, p + y * s.Pitch() + x * 4, 4);
  s.Unlock();
  return v;
}

void Fill32(Surface& s, uint32_t value) {
  uint8_t* p = s.Lock();
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) std::memcpy(p + y * s.Pitch() + x * 4, &value, 4);
  s.Unlock();
}

// Three 2-byte pixels take 6 bytes, which are rounded up to 8; three 4-byte pixels already take
// 12.
TEST(Surface, RowsArePaddedToWholeWords) {
  Surface odd(3, 2, PixelFormat::Rgb565(), false);
  EXPECT_EQ(odd.Pitch(), 8);
  Surface wide(3, 2, PixelFormat::Xrgb8888(), false);
  EXPECT_EQ(wide.Pitch(), 12);
}

// Key 0 makes black source pixels skipped, but only when the final Blt argument asks for the key.
TEST(Surface, KeyedBlitSkipsKeyPixelsOnly) {
  Surface src(2, 1, PixelFormat::Xrgb8888(), false);
  uint8_t* p = src.Lock();
  const uint32_t pixels[2] = {0x00123456, 0x00000000};
  std::memcpy(p, pixels, 8);
  src.Unlock();
  src.SetColorKey(0);
  Surface dst(2, 1, PixelFormat::Xrgb8888(), false);
  Fill32(dst, 0x00FFFFFF);
  ASSERT_TRUE(dst.Blt(0, 0, src, 0, 0, 2, 1, true));
  EXPECT_EQ(Get32(dst, 0, 0), 0x00123456u);
  EXPECT_EQ(Get32(dst, 1, 0), 0x00FFFFFFu);
  ASSERT_TRUE(dst.Blt(0, 0, src, 0, 0, 2, 1, false));  // without the key everything is copied
  EXPECT_EQ(Get32(dst, 1, 0), 0u);
}

// Each refused case uses a fresh destination expected to read 0, so any partial copy would show at
// (0,0) as 0x00ABCDEF.
TEST(Surface, RefusedBlitsCopyNothing) {
  Surface src(4, 4, PixelFormat::Xrgb8888(), false);
  Fill32(src, 0x00ABCDEF);
  Surface other(4, 4, PixelFormat::Rgb565(), false);
  const struct {
    const char* why;
    int x, y, sx, sy, w, h;
  } outside[] = {
      {"destination overflows", 1, 0, 0, 0, 4, 4}, {"source overflows", 0, 0, 1, 1, 4, 4},
      {"negative position", -1, 0, 0, 0, 2, 2},    {"negative size", 0, 0, 0, 0, -1, 2},
      {"huge size", 0, 0, 0, 0, 0x7FFFFFFF, 1},
  };
  for (const auto& c : outside) {
    Surface dst(4, 4, PixelFormat::Xrgb8888(), false);
    EXPECT_FALSE(dst.Blt(c.x, c.y, src, c.sx, c.sy, c.w, c.h, false)) << c.why;
    EXPECT_EQ(Get32(dst, 0, 0), 0u) << c.why;
  }
  Surface dst(4, 4, PixelFormat::Xrgb8888(), false);
  EXPECT_FALSE(dst.Blt(0, 0, other, 0, 0, 1, 1, false)) << "formats differ";
  // While dst is locked, any Blt into it must fail until Unlock.
  dst.Lock();
  EXPECT_FALSE(dst.Blt(0, 0, src, 0, 0, 1, 1, false)) << "destination locked";
  dst.Unlock();
  // A lost source refuses both Blt and Lock; clearing the flag makes its earlier pixels readable
  // again.
  src.SetLost(true);
  EXPECT_FALSE(dst.Blt(0, 0, src, 0, 0, 1, 1, false)) << "source lost";
  EXPECT_EQ(src.Lock(), nullptr);
  src.SetLost(false);
  EXPECT_TRUE(dst.Blt(0, 0, src, 0, 0, 1, 1, false)) << "restored keeps its pixels";
  EXPECT_EQ(Get32(dst, 0, 0), 0x00ABCDEFu);
}

TEST(Surface, ASecondLockIsRefused) {
  Surface s(1, 1, PixelFormat::Xrgb8888(), false);
  ASSERT_NE(s.Lock(), nullptr);
  EXPECT_EQ(s.Lock(), nullptr);
  s.Unlock();
  EXPECT_NE(s.Lock(), nullptr);
}

// Rows hold 0 to 3; copying rows 0-2 onto rows 1-3 must read each source row before it is
// overwritten, giving 0, 0, 1, 2.
TEST(Surface, OverlappingBlitWithinOneSurfaceKeepsTheSource) {
  Surface s(1, 4, PixelFormat::Xrgb8888(), false);
  uint8_t* p = s.Lock();
  for (uint32_t y = 0; y < 4; ++y) std::memcpy(p + y * s.Pitch(), &y, 4);
  s.Unlock();
  ASSERT_TRUE(s.Blt(0, 1, s, 0, 0, 1, 3, false));  // shift down by one row
  for (uint32_t y = 1; y < 4; ++y) EXPECT_EQ(Get32(s, 0, y), y - 1);
}

TEST(Surface, SwapPixelsNeedsTheSameShape) {
  Surface a(2, 2, PixelFormat::Xrgb8888(), true);
  Surface b(2, 2, PixelFormat::Xrgb8888(), true);
  Surface c(2, 2, PixelFormat::Rgb565(), true);
  Fill32(a, 1);
  EXPECT_TRUE(a.SwapPixels(b));
  EXPECT_EQ(Get32(b, 1, 1), 1u);
  // An Rgb565 surface has a different format from the Xrgb8888 one, so the swap is refused.
  EXPECT_FALSE(a.SwapPixels(c));
}

// 0xFFFF in RGB565 must widen to 255 in every channel, not 248 or 252, and the output carries 0xFF
// alpha in the top byte; an Rgb888 surface cannot be read at all.
TEST(ReadSurfacePixels, FullIntensityStaysFull) {
  Surface s(2, 1, PixelFormat::Rgb565(), false);
  uint8_t* p = s.Lock();
  const uint16_t px[2] = {0xFFFF, 0xF800};
  std::memcpy(p, px, 4);
  s.Unlock();
  std::vector<uint32_t> out;
  ASSERT_TRUE(Platform::ReadSurfacePixels(s, out));
  EXPECT_EQ(out[0], 0xFFFFFFFFu);
  EXPECT_EQ(out[1], 0xFF0000FFu);  // pure red: red is bits 0-7 of a framework pixel
  Surface odd(1, 1, PixelFormat::Rgb888(), false);
  EXPECT_FALSE(Platform::ReadSurfacePixels(odd, out));
}

}  // namespace
