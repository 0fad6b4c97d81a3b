/*
 * Implements a surface as a byte vector of pitch times height, with lock, lost and colour-key
 * state that is checked on each access. Blt is the one copy path. After checking state, formats
 * and both rectangles, it copies row by row, skipping key pixels in 16- and 32-bit keyed blits.
 * When a surface copies onto itself, it moves rows in an order that keeps unread source rows
 * intact. SwapPixels exchanges the buffers of two matching surfaces without copying.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace Platform {

Surface::Surface(int width, int height, PixelFormat format, bool videoMemory)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mFormat(format),
      mVideoMemory(videoMemory),
      mPitch(((mWidth * format.BytesPerPixel()) + 3) & ~3),
      mPixels(static_cast<size_t>(mPitch) * mHeight) {}

uint8_t* Surface::Lock() {
  if (mLost || mLocked) return nullptr;
  mLocked = true;
  return mPixels.data();
}

void Surface::Unlock() { mLocked = false; }

bool Surface::Contains(int x, int y, int width, int height) const {
  // Comparing against the size minus x instead of adding width to x keeps the test from
  // overflowing int.
  return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= mWidth - x &&
         height <= mHeight - y;
}

namespace {

template <typename Pixel>
void CopyKeyed(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int height,
               uint32_t key) {
  // The key is cut to the pixel's width, so a 16-bit surface compares only the key's low 16 bits.
  const Pixel keyPixel = static_cast<Pixel>(key);
  for (int row = 0; row < height; ++row) {
    auto* d = reinterpret_cast<Pixel*>(dst + static_cast<ptrdiff_t>(row) * dstPitch);
    auto* s = reinterpret_cast<const Pixel*>(src + static_cast<ptrdiff_t>(row) * srcPitch);
    for (int i = 0; i < width; ++i) {
      if (s[i] != keyPixel) d[i] = s[i];
    }
  }
}

}  // namespace

bool Surface::Blt(int x, int y, const Surface& source, int srcX, int srcY, int width, int height,
                  bool useSourceKey) {
  if (mLost || mLocked || source.mLost || source.mLocked) return false;
  if (!(mFormat == source.mFormat)) return false;
  if (!Contains(x, y, width, height) || !source.Contains(srcX, srcY, width, height)) return false;
  const int bpp = mFormat.BytesPerPixel();
  uint8_t* dst = mPixels.data() + static_cast<size_t>(y) * mPitch + static_cast<size_t>(x) * bpp;
  const uint8_t* src =
      source.mPixels.data() + static_cast<size_t>(srcY) * source.mPitch + static_cast<size_t>(srcX) * bpp;
  const bool keyed = useSourceKey && source.mColorKey.has_value();
  if (keyed && bpp == 2) {
    CopyKeyed<uint16_t>(dst, mPitch, src, source.mPitch, width, height, *source.mColorKey);
  } else if (keyed && bpp == 4) {
    CopyKeyed<uint32_t>(dst, mPitch, src, source.mPitch, width, height, *source.mColorKey);
  } else {
    // Other depths ignore the key: the display never makes keyed surfaces of them.
    const size_t rowBytes = static_cast<size_t>(width) * bpp;
    if (&source == this) {
      // Overlapping rows within one surface: copy in the direction that keeps the source intact.
      for (int row = 0; row < height; ++row) {
        // When the destination lies below the source, rows go bottom first, so each source row is
        // read before it can be overwritten; memmove handles overlap within a row.
        int r = (y > srcY) ? height - 1 - row : row;
        std::memmove(dst + static_cast<ptrdiff_t>(r) * mPitch, src + static_cast<ptrdiff_t>(r) * mPitch, rowBytes);
      }
    } else {
      for (int row = 0; row < height; ++row) {
        std::memcpy(dst + static_cast<ptrdiff_t>(row) * mPitch,
                    src + static_cast<ptrdiff_t>(row) * source.mPitch, rowBytes);
      }
    }
  }
  return true;
}

bool Surface::SwapPixels(Surface& other) {
  if (mWidth != other.mWidth || mHeight != other.mHeight || !(mFormat == other.mFormat)) return false;
  if (mLocked || other.mLocked) return false;
  // Only the buffers move; lost state, lock state and colour keys stay with each surface.
  mPixels.swap(other.mPixels);
  return true;
}

}  // namespace Platform
