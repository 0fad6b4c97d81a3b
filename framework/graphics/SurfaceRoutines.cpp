#include "framework/graphics/SurfaceRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "framework/graphics/PixelMath.h"

namespace Zestral::SurfaceRoutines {

namespace {

template <typename T>
T* Row(const View& view, int y) {
  return reinterpret_cast<T*>(view.bits + static_cast<ptrdiff_t>(y) * view.pitch);
}

// Calls op(T& pixel) for every pixel of the rectangle that lies on the surface.
template <typename T, typename Op>
void ForEachInRect(const View& view, const Rect& rect, Op op) {
  const Rect r = rect.Intersection(Rect(0, 0, view.width, view.height));
  for (int y = r.mY; y < r.mY + r.mHeight; ++y) {
    T* row = Row<T>(view, y);
    for (int x = r.mX; x < r.mX + r.mWidth; ++x) op(row[x]);
  }
}

// Bresenham from (x0, y0) to (x1, y1), walking the longer axis upwards; both ends included.
template <typename T, typename Op>
void ForEachOnLine(const View& view, double fx0, double fy0, double fx1, double fy1, Op op) {
  int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
  int x1 = static_cast<int>(fx1), y1 = static_cast<int>(fy1);
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0, dy = std::abs(y1 - y0), step = y0 < y1 ? 1 : -1;
  int error = dx / 2;
  for (int x = x0, y = y0; x <= x1; ++x) {
    const int px = steep ? y : x, py = steep ? x : y;
    if (px >= 0 && py >= 0 && px < view.width && py < view.height) op(Row<T>(view, py)[px]);
    error -= dy;
    if (error < 0) {
      y += step;
      error += dx;
    }
  }
}

// The fill colour's effect on one display pixel, per the memory image's colour rules.
struct NormalPaint {
  const NativeFormat* f;
  uint32_t value = 0;        // the pixel for an opaque colour, else the colour's share
  uint32_t keep = 256;       // 256 - alpha
  bool opaque = true;

  NormalPaint(const NativeFormat& format, const Color& color) : f(&format) {
    const int a = std::clamp(color.mAlpha, 0, 255);
    const uint32_t c[3] = {static_cast<uint32_t>(std::clamp(color.mRed, 0, 255)),
                           static_cast<uint32_t>(std::clamp(color.mGreen, 0, 255)),
                           static_cast<uint32_t>(std::clamp(color.mBlue, 0, 255))};
    opaque = a == 255;
    keep = 256 - a;
    for (int ch = 0; ch < 3; ++ch) {
      const uint32_t m = f->mask[ch];
      const uint32_t level = opaque ? c[ch] : (c[ch] * a + 128) >> 8;
      value |= ((level * m + m / 2) >> 8) & m;
    }
  }
  uint32_t operator()(uint32_t d) const {
    if (opaque) return value;
    uint32_t out = value;
    for (int ch = 0; ch < 3; ++ch) {
      const uint32_t m = f->mask[ch];
      out += (((d & m) * keep + m / 2) >> 8) & m;
    }
    return out;
  }
};

// Adds per-channel amounts through the saturation tables.
struct AddPaint {
  const NativeFormat* f;
  uint32_t amount[3] = {0, 0, 0};  // channel values (not shifted)

  uint32_t operator()(uint32_t d) const {
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ++ch) out |= f->saturation[ch][f->Channel(d, ch) + amount[ch]] << f->shift[ch];
    return out;
  }
};

AddPaint AdditiveFillPaint(const NativeFormat& f, const Color& color) {
  AddPaint paint{&f};
  const uint32_t a = static_cast<uint32_t>(std::clamp(color.mAlpha, 0, 255));
  const int c[3] = {color.mRed, color.mGreen, color.mBlue};
  for (int ch = 0; ch < 3; ++ch) {
    const uint32_t m = f.mask[ch];
    const uint32_t level = (static_cast<uint32_t>(std::clamp(c[ch], 0, 255)) * a + 128) >> 8;
    paint.amount[ch] = (((level * m + m / 2) >> 8) & m) >> f.shift[ch];
  }
  return paint;
}

template <typename T, typename Paint>
void FillWith(const View& view, const Rect& rect, const Paint& paint) {
  ForEachInRect<T>(view, rect, [&](T& p) { p = static_cast<T>(paint(p)); });
}

template <typename T, typename Paint>
void LineWith(const View& view, double x0, double y0, double x1, double y1, const Paint& paint) {
  ForEachOnLine<T>(view, x0, y0, x1, y1, [&](T& p) { p = static_cast<T>(paint(p)); });
}

template <typename Fn16, typename Fn32>
void ByDepth(const View& view, Fn16 fn16, Fn32 fn32) {
  if (!view.bits || !view.format) return;
  if (view.format->bitsPerPixel == 16) fn16();
  else if (view.format->bitsPerPixel == 32) fn32();
}

}  // namespace

bool ClipBlit(int destWidth, int destHeight, int srcWidth, int srcHeight, int& x, int& y,
              Rect& srcRect) {
  Rect src = srcRect.Intersection(Rect(0, 0, srcWidth, srcHeight));
  x += src.mX - srcRect.mX;
  y += src.mY - srcRect.mY;
  const Rect dest = Rect(x, y, src.mWidth, src.mHeight).Intersection(Rect(0, 0, destWidth, destHeight));
  src.mX += dest.mX - x;
  src.mY += dest.mY - y;
  src.mWidth = dest.mWidth;
  src.mHeight = dest.mHeight;
  x = dest.mX;
  y = dest.mY;
  srcRect = src;
  return src.mWidth > 0 && src.mHeight > 0;
}

namespace {

template <typename T>
void NativeRuns(const View& view, int x, int y, const NativeSource& src, const Rect& r) {
  const NativeFormat& f = *view.format;
  const uint32_t colorMask = f.ColorMask();
  for (int row = 0; row < r.mHeight; ++row) {
    T* d = Row<T>(view, y + row) + x;
    const size_t base = static_cast<size_t>(r.mY + row) * src.width + r.mX;
    const uint32_t* s = src.native + base;
    const uint8_t* runs = src.runs + base;
    for (int i = 0; i < r.mWidth;) {
      const int n = std::min<int>(runs[i], r.mWidth - i);
      const uint32_t a = s[i] >> 24;
      if (a == 255) {
        for (int k = i; k < i + n; ++k) d[k] = static_cast<T>(s[k] & colorMask);
      } else if (a != 0) {
        for (int k = i; k < i + n; ++k) {
          const uint32_t keep = 256 - (s[k] >> 24);
          uint32_t out = s[k] & colorMask;
          for (int ch = 0; ch < 3; ++ch) out += (((d[k] & f.mask[ch]) * keep) >> 8) & f.mask[ch];
          d[k] = static_cast<T>(out);
        }
      }
      i += std::max(n, 1);
    }
  }
}

template <typename T>
void NativeAdditive(const View& view, int x, int y, const NativeSource& src, const Rect& r,
                    const Color& color) {
  const NativeFormat& f = *view.format;
  const uint32_t colorMask = f.ColorMask();
  const bool tinted = !(color == Color::White);
  const PixelMath::Tint tint = PixelMath::MakeTint(color.mRed, color.mGreen, color.mBlue, color.mAlpha);
  const uint32_t scale[3] = {tint.r, tint.g, tint.b};
  for (int row = 0; row < r.mHeight; ++row) {
    T* d = Row<T>(view, y + row) + x;
    const size_t base = static_cast<size_t>(r.mY + row) * src.width + r.mX;
    const uint32_t* s = src.native + base;
    const uint8_t* runs = src.runs + base;
    for (int i = 0; i < r.mWidth;) {
      const int n = std::max(1, std::min<int>(runs[i], r.mWidth - i));
      if ((s[i] & colorMask) != 0) {
        for (int k = i; k < i + n; ++k) {
          uint32_t out = 0;
          for (int ch = 0; ch < 3; ++ch) {
            uint32_t sv = f.Channel(s[k], ch);
            if (tinted) sv = (sv * scale[ch]) >> 8;
            out |= f.saturation[ch][f.Channel(d[k], ch) + sv] << f.shift[ch];
          }
          d[k] = static_cast<T>(out);
        }
      }
      i += n;
    }
  }
}

template <typename T>
void Pixels(const View& view, int x, int y, const PixelSource& src, const Rect& r, const Color& color) {
  const NativeFormat& f = *view.format;
  const bool tinted = !(color == Color::White);
  const PixelMath::Tint tint = PixelMath::MakeTint(color.mRed, color.mGreen, color.mBlue, color.mAlpha);
  for (int row = 0; row < r.mHeight; ++row) {
    T* d = Row<T>(view, y + row) + x;
    const size_t base = static_cast<size_t>(r.mY + row) * src.width + r.mX;
    for (int i = 0; i < r.mWidth; ++i) {
      const uint32_t s = src.bits ? src.bits[base + i] : src.palette[src.indices[base + i]];
      if ((s >> 24) == 0) continue;
      const uint32_t dp = 0xFF000000u | f.Decode(d[i], 0) | (f.Decode(d[i], 1) << 8) | (f.Decode(d[i], 2) << 16);
      const uint32_t out = tinted ? PixelMath::BlendTinted(dp, s, tint) : PixelMath::Blend(dp, s, s >> 24);
      if (out != dp) d[i] = static_cast<T>(f.Encode(out & 0xFF, (out >> 8) & 0xFF, (out >> 16) & 0xFF));
    }
  }
}

}  // namespace

void FillNormal(const View& view, const Rect& rect, const Color& color) {
  ByDepth(view, [&] { FillWith<uint16_t>(view, rect, NormalPaint(*view.format, color)); },
          [&] { FillWith<uint32_t>(view, rect, NormalPaint(*view.format, color)); });
}

void FillAdditive(const View& view, const Rect& rect, const Color& color) {
  ByDepth(view, [&] { FillWith<uint16_t>(view, rect, AdditiveFillPaint(*view.format, color)); },
          [&] { FillWith<uint32_t>(view, rect, AdditiveFillPaint(*view.format, color)); });
}

void LineNormal(const View& view, double x0, double y0, double x1, double y1, const Color& color) {
  ByDepth(view, [&] { LineWith<uint16_t>(view, x0, y0, x1, y1, NormalPaint(*view.format, color)); },
          [&] { LineWith<uint32_t>(view, x0, y0, x1, y1, NormalPaint(*view.format, color)); });
}

void LineAdditive(const View& view, double x0, double y0, double x1, double y1, const Color& color) {
  ByDepth(view, [&] { LineWith<uint16_t>(view, x0, y0, x1, y1, AdditiveFillPaint(*view.format, color)); },
          [&] { LineWith<uint32_t>(view, x0, y0, x1, y1, AdditiveFillPaint(*view.format, color)); });
}

void BlitNativeRuns(const View& view, int x, int y, const NativeSource& src, const Rect& srcRect) {
  Rect r = srcRect;
  if (!src.native || !src.runs || !ClipBlit(view.width, view.height, src.width, src.height, x, y, r)) return;
  ByDepth(view, [&] { NativeRuns<uint16_t>(view, x, y, src, r); },
          [&] { NativeRuns<uint32_t>(view, x, y, src, r); });
}

void BlitNativeAdditive(const View& view, int x, int y, const NativeSource& src,
                        const Rect& srcRect, const Color& color) {
  Rect r = srcRect;
  if (!src.native || !src.runs || !ClipBlit(view.width, view.height, src.width, src.height, x, y, r)) return;
  ByDepth(view, [&] { NativeAdditive<uint16_t>(view, x, y, src, r, color); },
          [&] { NativeAdditive<uint32_t>(view, x, y, src, r, color); });
}

void BlitPixels(const View& view, int x, int y, const PixelSource& src, const Rect& srcRect,
                const Color& color) {
  Rect r = srcRect;
  if (!src.bits && !(src.indices && src.palette)) return;
  if (!ClipBlit(view.width, view.height, src.width, src.height, x, y, r)) return;
  ByDepth(view, [&] { Pixels<uint16_t>(view, x, y, src, r, color); },
          [&] { Pixels<uint32_t>(view, x, y, src, r, color); });
}

}  // namespace Zestral::SurfaceRoutines
