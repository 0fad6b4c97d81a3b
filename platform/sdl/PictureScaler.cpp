/*
 * Scales a picture into a window of another size using the nearest picture pixel. PlacePicture
 * picks the scale and centres the picture. ScaledRect maps a changed picture rectangle to the
 * window pixels it covers. ScaleNearest redraws only those pixels. It copies rows directly at
 * scale 1, has a fast path for doubled 32-bit pixels, and otherwise uses a column table per pixel
 * size. The source pointer always refers to the changed rectangle's top-left pixel: rows and
 * columns are indexed relative to rect.
 */
#include "platform/sdl/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Platform {

namespace {

struct Pixel24 {
  uint8_t bytes[3];
};

// The first window pixel at or after `at` whose picture pixel is at or after the picture's `at`.
int FirstWindowPixel(double origin, double scale, int at) {
  // With left 320 and scale 2, picture column 10 starts at window column ceil(340), which is 340.
  return static_cast<int>(std::ceil(origin + at * scale));
}

int PicturePixel(double origin, double scale, int windowPixel, int first, int last) {
  // Clamping keeps rounding at the rectangle's edges from reading outside it. For example, window
  // column 341 with left 320 and scale 2 gives floor(21 / 2), which is column 10.
  return std::clamp(static_cast<int>(std::floor((windowPixel - origin) / scale)), first, last);
}

template <typename Pixel>
void ScaleRows(const uint8_t* source, int sourcePitch, const PixelRect& rect, const PixelRect& out,
               const PixelTarget& target, const Placement& p) {
  // Which picture column each window column of `out` shows.
  std::vector<int> column(out.width);
  // Columns are stored relative to rect.x because the source starts at the rectangle's left edge.
  for (int i = 0; i < out.width; ++i)
    column[i] = PicturePixel(p.left, p.scale, out.x + i, rect.x, rect.x + rect.width - 1) - rect.x;
  const size_t rowBytes = static_cast<size_t>(out.width) * sizeof(Pixel);
  int lastRow = -1;
  const uint8_t* lastOut = nullptr;
  for (int y = out.y; y < out.y + out.height; ++y) {
    uint8_t* to = target.pixels + static_cast<size_t>(y) * target.pitch + out.x * sizeof(Pixel);
    const int row = PicturePixel(p.top, p.scale, y, rect.y, rect.y + rect.height - 1) - rect.y;
    // When the scale is below 1, rows are skipped rather than repeated, so this copy never
    // happens.
    if (row == lastRow) {
      std::memcpy(to, lastOut, rowBytes);  // a scaled-up row repeats
      continue;
    }
    const auto* from = reinterpret_cast<const Pixel*>(source + static_cast<size_t>(row) * sourcePitch);
    auto* pixels = reinterpret_cast<Pixel*>(to);
    for (int i = 0; i < out.width; ++i) pixels[i] = from[column[i]];
    lastRow = row;
    lastOut = to;
  }
}

// The common case, doubled pixels in 32 bits, without the column table.
void ScaleRowsTwice(const uint8_t* source, int sourcePitch, const PixelRect& out,
                    const PixelTarget& target) {
  for (int y = out.y; y < out.y + out.height; y += 2) {
    const uint8_t* from = source + static_cast<size_t>((y - out.y) / 2) * sourcePitch;
    uint8_t* to = target.pixels + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(out.x) * 4;
    // Each pixel written as one 64-bit pair: a loop the compiler turns into vector code.
    for (int i = 0; i < out.width / 2; ++i) {
      uint32_t pixel;
      std::memcpy(&pixel, from + 4 * i, 4);
      // The 64-bit multiply puts the pixel in both halves, so 0xAABBCCDD becomes
      // 0xAABBCCDDAABBCCDD, which is two equal window pixels.
      const uint64_t pair = pixel * 0x100000001ull;
      std::memcpy(to + 8 * i, &pair, 8);
    }
    // The finished row is copied into the window row below it, which completes the doubling.
    std::memcpy(to + target.pitch, to, static_cast<size_t>(out.width) * 4);
  }
}

// A window of the picture's own size: rows copied as they are.
void CopyRows(const uint8_t* source, int sourcePitch, const PixelRect& out, const PixelTarget& target,
              int bytesPerPixel) {
  const size_t rowBytes = static_cast<size_t>(out.width) * bytesPerPixel;
  for (int y = 0; y < out.height; ++y) {
    uint8_t* to = target.pixels + static_cast<size_t>(out.y + y) * target.pitch +
                  static_cast<size_t>(out.x) * bytesPerPixel;
    std::memcpy(to, source + static_cast<size_t>(y) * sourcePitch, rowBytes);
  }
}

}  // namespace

Placement PlacePicture(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
  // With a 1920x1080 window and a 640x480 picture, the ratios are 3 and 2.25. The smaller one,
  // 2.25, floors to 2, giving a left offset of 320 and a top offset of 60. A scale below 1 stays
  // fractional.
  double scale = std::min(static_cast<double>(windowWidth) / logicalWidth,
                          static_cast<double>(windowHeight) / logicalHeight);
  if (scale >= 1.0) scale = std::floor(scale);
  // A zero or negative scale, from a zero window size, falls back to 1.
  if (scale <= 0.0) scale = 1.0;
  return {(windowWidth - logicalWidth * scale) / 2.0, (windowHeight - logicalHeight * scale) / 2.0,
          scale};
}

PixelRect ScaledRect(const PixelRect& rect, const Placement& p, int windowWidth, int windowHeight) {
  const int left = std::max(0, FirstWindowPixel(p.left, p.scale, rect.x));
  const int top = std::max(0, FirstWindowPixel(p.top, p.scale, rect.y));
  const int right = std::min(windowWidth, FirstWindowPixel(p.left, p.scale, rect.x + rect.width));
  const int bottom = std::min(windowHeight, FirstWindowPixel(p.top, p.scale, rect.y + rect.height));
  // A rectangle that lands wholly outside the window, or maps to no pixels, gives an empty
  // rectangle.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void ScaleNearest(const uint8_t* source, int sourcePitch, const PixelRect& rect,
                  const PixelTarget& target, const Placement& p, int bytesPerPixel) {
  const PixelRect out = ScaledRect(rect, p, target.width, target.height);
  if (out.width <= 0) return;
  if (p.scale == 1.0 && out.width == rect.width && out.height == rect.height)
    return CopyRows(source, sourcePitch, out, target, bytesPerPixel);
  // If nothing was clipped, each picture row and column covers exactly two window rows and columns
  // starting at out's corner, which ScaleRowsTwice assumes.
  const bool whole = out.width == rect.width * 2 && out.height == rect.height * 2;
  if (bytesPerPixel == 4 && p.scale == 2.0 && whole) return ScaleRowsTwice(source, sourcePitch, out, target);
  switch (bytesPerPixel) {
    case 1: return ScaleRows<uint8_t>(source, sourcePitch, rect, out, target, p);
    case 2: return ScaleRows<uint16_t>(source, sourcePitch, rect, out, target, p);
    case 3: return ScaleRows<Pixel24>(source, sourcePitch, rect, out, target, p);
    case 4: return ScaleRows<uint32_t>(source, sourcePitch, rect, out, target, p);
    // Any other pixel size draws nothing.
    default: return;
  }
}

}  // namespace Platform
