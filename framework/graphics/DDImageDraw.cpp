// The drawing paths of a display image: in memory for a picture with any transparency, on the
// surface with the display-format routines for an opaque one.
#include <cmath>
#include <cstring>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/ImageLimits.h"
#include "framework/graphics/SurfaceRoutines.h"

namespace Zestral {

namespace {

// A transparent picture of the rotated source rectangle's bounding box, and where it goes.
struct RotatedPicture {
  MemoryImage image;
  int x = 0;
  int y = 0;
};

bool RenderRotated(MemoryImage& source, double x, double y, const Rect& srcRect, double rotation,
                   double cx, double cy, RotatedPicture& out) {
  uint32_t* bits = source.GetBits();
  if (!bits) return false;
  const Rect src = srcRect.Intersection(Rect(0, 0, source.GetWidth(), source.GetHeight()));
  if (src.mWidth <= 0 || src.mHeight <= 0) return false;
  const double c = std::cos(rotation), s = std::sin(rotation);
  const double px = x + cx, py = y + cy;  // the pivot on the destination
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    const double dx = (corner & 1 ? srcRect.mWidth : 0) - cx, dy = (corner & 2 ? srcRect.mHeight : 0) - cy;
    const double ex = px + dx * c + dy * s, ey = py - dx * s + dy * c;
    minX = std::min(minX, ex), maxX = std::max(maxX, ex);
    minY = std::min(minY, ey), maxY = std::max(maxY, ey);
  }
  out.x = static_cast<int>(std::floor(minX));
  out.y = static_cast<int>(std::floor(minY));
  const int w = static_cast<int>(std::ceil(maxX)) - out.x, h = static_cast<int>(std::ceil(maxY)) - out.y;
  if (!IsSaneImageSize(w, h)) return false;
  out.image.Create(w, h);
  uint32_t* dst = out.image.GetBits();
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // Back from the destination pixel's centre to the source rectangle.
      const double ex = out.x + i + 0.5 - px, ey = out.y + j + 0.5 - py;
      const double sx = ex * c - ey * s + cx, sy = ex * s + ey * c + cy;
      const int ix = static_cast<int>(std::floor(sx)) + srcRect.mX;
      const int iy = static_cast<int>(std::floor(sy)) + srcRect.mY;
      if (src.Contains(ix, iy)) dst[static_cast<size_t>(j) * w + i] = bits[static_cast<size_t>(iy) * source.GetWidth() + ix];
    }
  }
  out.image.PixelsChanged();
  return true;
}

}  // namespace

void DDImage::FillRect(const Rect& rect, const Color& color, DrawMode drawMode) {
  if (!UsesSurfacePath()) return MemoryImage::FillRect(rect, color, drawMode);
  if (drawMode == DRAWMODE_ADDITIVE) FillRectAdditive(rect, color);
  else FillRectNormal(rect, color);
}

void DDImage::DrawLine(double startX, double startY, double endX, double endY, const Color& color,
                       DrawMode drawMode) {
  CommitPixels();
  if (HasAlpha() || HasTransparency()) return;
  const int x0 = static_cast<int>(startX), y0 = static_cast<int>(startY);
  const int x1 = static_cast<int>(endX), y1 = static_cast<int>(endY);
  if (startY == endY) return FillRect(Rect(std::min(x0, x1), y0, std::abs(x1 - x0) + 1, 1), color, drawMode);
  if (startX == endX) return FillRect(Rect(x0, std::min(y0, y1), 1, std::abs(y1 - y0) + 1), color, drawMode);
  if (drawMode == DRAWMODE_ADDITIVE) DrawLineAdditive(startX, startY, endX, endY, color);
  else DrawLineNormal(startX, startY, endX, endY, color);
}

void DDImage::Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color,
                  DrawMode drawMode) {
  if (!UsesSurfacePath()) return MemoryImage::Blt(src, x, y, srcRect, color, drawMode);
  if (drawMode == DRAWMODE_ADDITIVE) BlitAdditive(src, x, y, srcRect, color);
  else BlitNormal(src, x, y, srcRect, color);
}

void DDImage::StretchBlt(Image* src, const Rect& destRect, const FRect& srcRect, const Color& color,
                         DrawMode drawMode, bool fastStretch) {
  if (!UsesSurfacePath()) {
    return MemoryImage::StretchBlt(src, destRect, srcRect, color, drawMode, fastStretch);
  }
  // The memory image's samplers work on a copy of the pixels below, which then goes back
  // whole: the result is what drawing in memory gives.
  MemoryImage picture;
  picture.Create(destRect.mWidth, destRect.mHeight);
  if (picture.GetWidth() == 0 || !ReadRegion(destRect, picture.GetBits())) return;
  picture.PixelsChanged();
  const Rect whole(0, 0, destRect.mWidth, destRect.mHeight);
  picture.StretchBlt(src, whole, srcRect, color, drawMode, fastStretch);
  BlitNormal(&picture, destRect.mX, destRect.mY, whole, Color::White);
}

bool DDImage::ReadRegion(const Rect& rect, uint32_t* out) {
  const NativeFormat* f = Format();
  if (!f || !BeginSurfaceDraw()) return false;
  const Rect inside = rect.Intersection(Rect(0, 0, mWidth, mHeight));
  const int bytes = f->bitsPerPixel / 8;
  for (int y = inside.mY; y < inside.mY + inside.mHeight; ++y) {
    const uint8_t* row = mLockedBits + static_cast<ptrdiff_t>(y) * mSurface->Pitch();
    for (int x = inside.mX; x < inside.mX + inside.mWidth; ++x) {
      uint32_t p = 0;
      std::memcpy(&p, row + x * bytes, bytes);  // little-endian: the low bytes hold the pixel
      out[static_cast<size_t>(y - rect.mY) * rect.mWidth + (x - rect.mX)] =
          0xFF000000u | f->Decode(p, 0) | (f->Decode(p, 1) << 8) | (f->Decode(p, 2) << 16);
    }
  }
  UnlockSurface();
  return true;
}

void DDImage::BltRotated(Image* src, double x, double y, const Rect& srcRect, const Color& color,
                         DrawMode drawMode, double rotation, double rotCenterX, double rotCenterY) {
  auto* source = dynamic_cast<MemoryImage*>(src);
  if (!source || !UsesSurfacePath()) return;  // a memory image draws no rotated pictures
  RotatedPicture picture;
  if (!RenderRotated(*source, x, y, srcRect, rotation, rotCenterX, rotCenterY, picture)) return;
  const Rect whole(0, 0, picture.image.GetWidth(), picture.image.GetHeight());
  if (drawMode == DRAWMODE_ADDITIVE) BlitAdditive(&picture.image, picture.x, picture.y, whole, color);
  else BlitNormal(&picture.image, picture.x, picture.y, whole, color);
}

// Surface routines.

bool DDImage::BeginSurfaceDraw() {
  if (mNoLock || !BuildSurface()) return false;
  return LockSurface();
}

void DDImage::EndSurfaceDraw() {
  UnlockSurface();
  // The surface now holds the pixels.
  mBits.reset();
  mColorTable.reset();
  mColorIndices.reset();
  MemoryImage::PixelsChanged();
}

namespace {

SurfaceRoutines::View MakeView(uint8_t* bits, const Platform::Surface& surface, const NativeFormat& f) {
  return {bits, surface.Pitch(), surface.Width(), surface.Height(), &f};
}

}  // namespace

void DDImage::FillRectNormal(const Rect& rect, const Color& color) {
  if (!BeginSurfaceDraw()) return;
  SurfaceRoutines::FillNormal(MakeView(mLockedBits, *mSurface, *Format()), rect, color);
  EndSurfaceDraw();
}

void DDImage::FillRectAdditive(const Rect& rect, const Color& color) {
  if (!BeginSurfaceDraw()) return;
  SurfaceRoutines::FillAdditive(MakeView(mLockedBits, *mSurface, *Format()), rect, color);
  EndSurfaceDraw();
}

void DDImage::DrawLineNormal(double startX, double startY, double endX, double endY, const Color& color) {
  if (!BeginSurfaceDraw()) return;
  SurfaceRoutines::LineNormal(MakeView(mLockedBits, *mSurface, *Format()), startX, startY, endX, endY, color);
  EndSurfaceDraw();
}

void DDImage::DrawLineAdditive(double startX, double startY, double endX, double endY, const Color& color) {
  if (!BeginSurfaceDraw()) return;
  SurfaceRoutines::LineAdditive(MakeView(mLockedBits, *mSurface, *Format()), startX, startY, endX, endY, color);
  EndSurfaceDraw();
}

namespace {

// The picture's pixels for the software blits; runs may be null.
SurfaceRoutines::PixelSource SourcePixels(MemoryImage& source, const uint8_t* runs) {
  SurfaceRoutines::PixelSource pixels;
  if (source.IsPalette()) {
    pixels.indices = source.GetColorIndices();
    pixels.palette = source.GetColorTable();
  } else {
    pixels.bits = source.GetBits();
  }
  pixels.runs = runs;
  pixels.width = source.GetWidth();
  pixels.height = source.GetHeight();
  return pixels;
}

}  // namespace

void DDImage::BlitNormal(Image* src, int x, int y, const Rect& srcRect, const Color& color) {
  auto* source = dynamic_cast<MemoryImage*>(src);
  if (!source || !BuildSurface()) return;
  if (source == this) {
    // Drawing from itself: take a copy of the pixels first.
    MemoryImage copy;
    const uint32_t* bits = GetBits();
    if (!bits) return;
    copy.SetBits(bits, mWidth, mHeight);
    return BlitNormal(&copy, x, y, srcRect, color);
  }
  const bool white = color == Color::White;

  // Surface to surface by the platform, keyed when the picture has transparent pixels. (A
  // volatile picture goes from memory, below, unless this image cannot be drawn on in software.)
  const bool fromMemory = source->IsVolatile() && !mNoLock;
  auto* ddSource = dynamic_cast<DDImage*>(source);
  if (white && !fromMemory && ddSource && ddSource->HasSurface() && !source->HasAlpha() &&
      !(ddSource->IsVideoMemory() && !mSurface->InVideoMemory())) {
    int dx = x, dy = y;
    Rect r = srcRect;
    if (!SurfaceRoutines::ClipBlit(mWidth, mHeight, source->GetWidth(), source->GetHeight(), dx, dy, r)) return;
    if (mLockCount > 0) mSurface->Unlock();
    const bool blitted = mSurface->Blt(dx, dy, *ddSource->GetSurface(), r.mX, r.mY, r.mWidth, r.mHeight,
                                       ddSource->mUseColorKey);
    if (mLockCount > 0) mLockedBits = mSurface->Lock();
    if (blitted) {
      if (LockSurface()) EndSurfaceDraw();
      return;
    }
  }

  // Otherwise software, from the picture's memory pixels; the run-length data lets whole runs
  // be copied or skipped, except for a volatile picture that would rebuild it every time. A
  // large blit of a mostly transparent picture is drawn from its sparse form where the blit
  // reads one: only there do the transparent pixels it skips pay for the form's memory (the
  // sea's overlays, not a sprite sheet's frames).
  if (mNoLock) return;
  const uint8_t* runs = white && !source->IsVolatile() ? source->GetAlphaRuns() : nullptr;
  SurfaceRoutines::PixelSource pixels = SourcePixels(*source, runs);
  const bool large = static_cast<int64_t>(srcRect.mWidth) * srcRect.mHeight >= kSparseBlitPixels;
  if (large && runs && pixels.bits && SurfaceRoutines::DrawsSparse(*Format()))
    pixels.sparse = source->GetSparsePixels();
  if (!LockSurface()) return;
  SurfaceRoutines::BlitNormal(MakeView(mLockedBits, *mSurface, *Format()), x, y, pixels, srcRect, color);
  EndSurfaceDraw();
}

void DDImage::BlitAdditive(Image* src, int x, int y, const Rect& srcRect, const Color& color) {
  auto* source = dynamic_cast<MemoryImage*>(src);
  if (!source || mNoLock || !BuildSurface()) return;
  if (source == this) {
    MemoryImage copy;
    const uint32_t* bits = GetBits();
    if (!bits) return;
    copy.SetBits(bits, mWidth, mHeight);
    return BlitAdditive(&copy, x, y, srcRect, color);
  }
  const NativeFormat& f = *Format();
  const uint8_t* runs = source->GetAdditiveRuns(f.bitsPerPixel, f.mask[0], f.mask[1], f.mask[2]);
  const SurfaceRoutines::PixelSource pixels = SourcePixels(*source, runs);
  if (!LockSurface()) return;
  SurfaceRoutines::BlitAdditive(MakeView(mLockedBits, *mSurface, f), x, y, pixels, srcRect, color);
  EndSurfaceDraw();
}

}  // namespace Zestral
