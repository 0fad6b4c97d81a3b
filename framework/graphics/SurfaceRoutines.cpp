#include "framework/graphics/SurfaceRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <utility>

#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"

namespace Zestral::SurfaceRoutines {

namespace {

uint32_t Clamp8(int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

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

// The fill colour's effect on one display pixel. An opaque colour becomes exactly its display
// value (as the pictures are converted), so a white fill stays white; a translucent one mixes
// with the pixel per channel with weights out of 256, as the memory image's blend does.
struct NormalPaint {
  const NativeFormat* f;
  uint32_t value = 0;   // the pixel for an opaque colour, else the colour's share
  uint32_t keep = 256;  // 256 - alpha
  bool opaque = true;

  NormalPaint(const NativeFormat& format, const Color& color) : f(&format) {
    const uint32_t a = Clamp8(color.mAlpha);
    const uint32_t c[3] = {Clamp8(color.mRed), Clamp8(color.mGreen), Clamp8(color.mBlue)};
    opaque = a == 255;
    keep = 256 - a;
    for (int ch = 0; ch < 3; ++ch) {
      const uint32_t m = f->mask[ch];
      share[ch] = opaque ? f->convert[ch][c[ch]] : ((((c[ch] * a + 128) >> 8) * m + m / 2) >> 8) & m;
      value |= share[ch];
    }
  }
  uint32_t operator()(uint32_t d) const {
    if (opaque) return value;
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ++ch) {
      const uint32_t m = f->mask[ch];
      // The two rounded shares never add up past the channel's top (true of every width up
      // to 8 bits, all alphas and values), so nothing carries into the next channel.
      out |= share[ch] + ((((d & m) * keep + m / 2) >> 8) & m);
    }
    return out;
  }
  uint32_t share[3] = {0, 0, 0};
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

// The colour weighted by its alpha, converted to each channel.
AddPaint AdditiveFillPaint(const NativeFormat& f, const Color& color) {
  AddPaint paint{&f};
  const uint32_t a = Clamp8(color.mAlpha);
  const uint32_t c[3] = {Clamp8(color.mRed), Clamp8(color.mGreen), Clamp8(color.mBlue)};
  for (int ch = 0; ch < 3; ++ch) paint.amount[ch] = f.convert[ch][c[ch] * a / 255] >> f.shift[ch];
  return paint;
}

template <typename T, typename Paint>
void FillWith(const View& view, const Rect& rect, const Paint& paint) {
  ForEachInRect<T>(view, rect, [&](T& p) { p = static_cast<T>(paint(p)); });
}

// An opaque fill writes one value: whole rows at a time.
template <typename T>
void FillWith(const View& view, const Rect& rect, const NormalPaint& paint) {
  if (!paint.opaque) {
    ForEachInRect<T>(view, rect, [&](T& p) { p = static_cast<T>(paint(p)); });
    return;
  }
  const Rect r = rect.Intersection(Rect(0, 0, view.width, view.height));
  for (int y = r.mY; y < r.mY + r.mHeight; ++y) std::fill_n(Row<T>(view, y) + r.mX, r.mWidth, static_cast<T>(paint.value));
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

uint32_t PixelAt(const PixelSource& src, size_t index) {
  return src.bits ? src.bits[index] : src.palette[src.indices[index]];
}

// The pixel below as a framework pixel, for blending in 8-bit channels.
uint32_t DecodePixel(const NativeFormat& f, uint32_t native) {
  return 0xFF000000u | f.Decode(native, 0) | (f.Decode(native, 1) << 8) | (f.Decode(native, 2) << 16);
}

// How many pixels from index on share the class of the one there (at least 1, at most left);
// without run bytes every pixel is its own run.
int RunLength(const PixelSource& src, size_t index, int left) {
  return src.runs ? std::max(1, std::min<int>(src.runs[index], left)) : 1;
}

// The row loops for a 32-bit surface of 8-bit channels in an order they know, else null.
const PixelRows::SurfaceRowSet* ByteRows(const NativeFormat& f) {
  if (f.bitsPerPixel != 32 || !f.byteChannels || f.shift[1] != 8) return nullptr;
  const PixelRows::KernelSet& rows = PixelRows::Active();
  if (f.shift[0] == 16 && f.shift[2] == 0) return &rows.redHigh;
  if (f.shift[0] == 0 && f.shift[2] == 16) return &rows.redLow;
  return nullptr;
}

PixelMath::Tint TintOf(const Color& color) {
  return PixelMath::MakeTint(color.mRed, color.mGreen, color.mBlue, color.mAlpha);
}

// Calls rowFn(destination row at x, index of that row's first source pixel) for each row of a
// clipped blit.
template <typename T, typename RowFn>
void ForEachBlitRow(const View& view, int x, int y, const PixelSource& src, const Rect& r,
                    RowFn rowFn) {
  for (int row = 0; row < r.mHeight; ++row)
    rowFn(Row<T>(view, y + row) + x, static_cast<size_t>(r.mY + row) * src.width + r.mX);
}

// A mostly transparent picture on such a surface, untinted: only the spans that meet the source
// rectangle are read, and they give what the run-length bytes would.
void SparseNormalRows(const View& view, int x, int y, const SparsePixels& sparse, const Rect& r,
                      const PixelRows::SurfaceRowSet& rows) {
  const int left = r.mX, right = r.mX + r.mWidth;
  for (int row = 0; row < r.mHeight; ++row) {
    const std::span<const SparsePixels::Span> spans = sparse.RowSpans(r.mY + row);
    const auto first = std::partition_point(spans.begin(), spans.end(), [&](const SparsePixels::Span& s) {
      return s.x + s.length <= left;
    });
    rows.drawSpans(Row<uint32_t>(view, y + row) + x, spans.data() + (first - spans.begin()),
                   static_cast<size_t>(spans.end() - first), sparse.Pixels(), left, right);
  }
}

// A true-colour source on such a surface: whole rows go to the row loops, which give the same
// values as the formulas below a pixel at a time, several pixels at once. Without a tint the
// run-length bytes let them copy opaque runs and skip transparent ones.
void ByteNormalRows(const View& view, int x, int y, const PixelSource& src, const Rect& r,
                    const Color& color, const PixelRows::SurfaceRowSet& rows) {
  const bool tinted = !(color == Color::White);
  if (!tinted && src.sparse) return SparseNormalRows(view, x, y, *src.sparse, r, rows);
  const PixelMath::Tint tint = TintOf(color);
  ForEachBlitRow<uint32_t>(view, x, y, src, r, [&](uint32_t* d, size_t base) {
    if (tinted)
      rows.blendTintedRow(d, src.bits + base, r.mWidth, tint);
    else
      rows.blendOpaqueRuns(d, src.bits + base, src.runs + base, r.mWidth);
  });
}

template <typename T>
void NormalRows(const View& view, int x, int y, const PixelSource& src, const Rect& r, const Color& color) {
  const NativeFormat& f = *view.format;
  const bool tinted = !(color == Color::White);
  if constexpr (sizeof(T) == 4) {
    const PixelRows::SurfaceRowSet* rows = ByteRows(f);
    if (rows && src.bits && (src.runs || tinted)) return ByteNormalRows(view, x, y, src, r, color, *rows);
  }
  const PixelMath::Tint tint = TintOf(color);
  ForEachBlitRow<T>(view, x, y, src, r, [&](T* d, size_t base) {
    for (int i = 0; i < r.mWidth;) {
      const uint32_t s = PixelAt(src, base + i);
      const uint32_t a = s >> 24;
      const int n = RunLength(src, base + i, r.mWidth - i);
      if (tinted) {
        for (int k = i; k < i + n; ++k) {
          const uint32_t dp = DecodePixel(f, d[k]);
          const uint32_t out = PixelMath::BlendTinted(dp, PixelAt(src, base + k), tint);
          if (out != dp) d[k] = static_cast<T>(f.ColorToNative(out));
        }
      } else if (a == 255) {
        for (int k = i; k < i + n; ++k) d[k] = static_cast<T>(f.ColorToNative(PixelAt(src, base + k)));
      } else if (a != 0) {
        for (int k = i; k < i + n; ++k) {
          const uint32_t out = PixelMath::BlendOntoOpaque(DecodePixel(f, d[k]), PixelAt(src, base + k));
          d[k] = static_cast<T>(f.ColorToNative(out));
        }
      }
      i += n;
    }
  });
}

// Adds nothing: fully transparent or without colour.
bool IsBlack(uint32_t pixel) { return (pixel >> 24) == 0 || (pixel & 0xFFFFFF) == 0; }

// The additive blit of a true-colour source on a surface the row loops know. Runs are stepped
// through as below; the pixels of runs that do not start black go to the row loop together.
void ByteAdditiveRows(const View& view, int x, int y, const PixelSource& src, const Rect& r,
                      const Color& color, const PixelRows::SurfaceRowSet& rows) {
  const bool tinted = !(color == Color::White);
  const PixelMath::Tint tint = TintOf(color);
  ForEachBlitRow<uint32_t>(view, x, y, src, r, [&](uint32_t* d, size_t base) {
    const uint32_t* s = src.bits + base;
    for (int i = 0; i < r.mWidth;) {
      const int start = i;
      while (i < r.mWidth && !IsBlack(s[i])) i += RunLength(src, base + i, r.mWidth - i);
      if (i > start && tinted)
        rows.addWeightedTintedRow(d + start, s + start, i - start, tint);
      else if (i > start)
        rows.addWeightedRow(d + start, s + start, i - start);
      if (i < r.mWidth) i += RunLength(src, base + i, r.mWidth - i);  // starts black: skipped
    }
  });
}

template <typename T>
void AdditiveRows(const View& view, int x, int y, const PixelSource& src, const Rect& r, const Color& color) {
  const NativeFormat& f = *view.format;
  const bool tinted = !(color == Color::White);
  if constexpr (sizeof(T) == 4) {
    const PixelRows::SurfaceRowSet* rows = ByteRows(f);
    if (rows && src.bits) return ByteAdditiveRows(view, x, y, src, r, color, *rows);
  }
  const PixelMath::Tint tint = TintOf(color);
  const uint32_t scale[3] = {tint.r, tint.g, tint.b};
  ForEachBlitRow<T>(view, x, y, src, r, [&](T* d, size_t base) {
    for (int i = 0; i < r.mWidth;) {
      const int n = RunLength(src, base + i, r.mWidth - i);
      // A run that starts black is black throughout: skipped whole.
      for (int k = i; k < i + n && !IsBlack(PixelAt(src, base + i)); ++k) {
        const uint32_t s = PixelAt(src, base + k);
        const uint32_t a = s >> 24;
        uint32_t out = 0;
        for (int ch = 0; ch < 3; ++ch) {
          uint32_t level = PixelMath::Div255(((s >> (8 * ch)) & 0xFF) * a);
          if (tinted) level = (level * scale[ch]) >> 8;
          const uint32_t amount = f.convert[ch][level] >> f.shift[ch];
          out |= f.saturation[ch][f.Channel(d[k], ch) + amount] << f.shift[ch];
        }
        d[k] = static_cast<T>(out);
      }
      i += n;
    }
  });
}

bool Readable(const PixelSource& src) { return src.bits || (src.indices && src.palette); }

}  // namespace

bool DrawsSparse(const NativeFormat& format) { return ByteRows(format) != nullptr; }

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

void BlitNormal(const View& view, int x, int y, const PixelSource& src, const Rect& srcRect,
                const Color& color) {
  Rect r = srcRect;
  if (!Readable(src) || !ClipBlit(view.width, view.height, src.width, src.height, x, y, r)) return;
  ByDepth(view, [&] { NormalRows<uint16_t>(view, x, y, src, r, color); },
          [&] { NormalRows<uint32_t>(view, x, y, src, r, color); });
}

void BlitAdditive(const View& view, int x, int y, const PixelSource& src, const Rect& srcRect,
                  const Color& color) {
  Rect r = srcRect;
  if (!Readable(src) || !ClipBlit(view.width, view.height, src.width, src.height, x, y, r)) return;
  ByDepth(view, [&] { AdditiveRows<uint16_t>(view, x, y, src, r, color); },
          [&] { AdditiveRows<uint32_t>(view, x, y, src, r, color); });
}

}  // namespace Zestral::SurfaceRoutines
