/*
 * Keeps a MemoryImage's pixels in step with a display surface from its DDInterface. BuildSurface
 * converts the memory pixels to the native format and writes transparent pixels as a colour key.
 * GetBits reads a surface back into memory bits. PixelsChanged writes memory edits into a surface
 * handed in through SetSurface, and drops a surface the image built itself. Locks nest through a
 * count, so the surface is locked by the first LockSurface and unlocked by the last UnlockSurface.
 * The image stays registered with its DDInterface for its whole lifetime.
 */
#include "framework/graphics/DDImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/graphics/DDInterface.h"
#include "framework/graphics/ImageLimits.h"

namespace Zestral {

namespace {

// The display value every transparent pixel is written with: the first transparent pixel's
// own value, unless an opaque pixel has that value too; then the lowest value no opaque pixel
// uses, so the key never punches holes in the picture.
uint32_t ChooseColorKey(const uint32_t* bits, int count, const NativeFormat& f) {
  std::vector<uint32_t> opaque;
  bool haveCandidate = false;
  uint32_t candidate = 0;
  for (int i = 0; i < count; ++i) {
    const uint32_t value = f.ColorToNative(bits[i]);
    // Only alpha 255 counts as opaque; any lower alpha is written as the key.
    if ((bits[i] >> 24) == 255) {
      opaque.push_back(value);
    } else if (!haveCandidate) {
      candidate = value;
      haveCandidate = true;
    }
  }
  // Sorting and removing duplicates lets binary_search and the gap scan below work.
  std::sort(opaque.begin(), opaque.end());
  opaque.erase(std::unique(opaque.begin(), opaque.end()), opaque.end());
  if (!std::binary_search(opaque.begin(), opaque.end(), candidate)) return candidate;
  // The scan stops at the first gap: opaque values 0, 1, 2 and 5 give a key of 3.
  uint32_t lowest = 0;
  for (uint32_t used : opaque) {
    if (used != lowest) break;
    ++lowest;
  }
  return lowest;
}

template <typename T>
void WritePixels(uint8_t* dst, int pitch, const uint32_t* bits, int width, int height,
                 const NativeFormat& f, bool keyed, uint32_t key) {
  for (int y = 0; y < height; ++y) {
    // Destination rows step by the surface pitch, while source rows are packed at width pixels.
    T* row = reinterpret_cast<T*>(dst + static_cast<ptrdiff_t>(y) * pitch);
    const uint32_t* src = bits + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const bool transparent = keyed && (src[x] >> 24) != 255;
      row[x] = static_cast<T>(transparent ? key : f.ColorToNative(src[x]));
    }
  }
}

void WriteToSurface(Platform::Surface& surface, uint8_t* dst, const uint32_t* bits, int width,
                    int height, const NativeFormat& f, bool keyed, uint32_t key) {
  // Only a depth of 16 gets 16-bit pixels; every other depth is written as 32-bit.
  if (f.bitsPerPixel == 16) WritePixels<uint16_t>(dst, surface.Pitch(), bits, width, height, f, keyed, key);
  else WritePixels<uint32_t>(dst, surface.Pitch(), bits, width, height, f, keyed, key);
}

// The 8-bit level of a channel read from a surface: the smallest that converts back to the
// same channel value (see NativeFormat::decode).
uint32_t ReadChannel(uint32_t pixel, uint32_t mask) {
  // An empty mask gives 0, which also keeps __builtin_ctz from being called on zero, where its
  // result is undefined.
  if (!mask) return 0;
  const int shift = __builtin_ctz(mask);
  const uint32_t max = mask >> shift;
  // Rounds up so that full scale reads as 255: in a 5-bit channel, 1 reads as 9 and 31 as 255.
  return (((pixel & mask) >> shift) * 255 + max - 1) / max;
}

}  // namespace

DDImage::DDImage(DDInterface* ddInterface)
    : MemoryImage(ddInterface ? ddInterface->GetRegistry() : nullptr), mDDInterface(ddInterface) {
  if (mDDInterface) mDDInterface->AddSurfaceImage(this);
}

DDImage::~DDImage() {
  // The surface is released before the image leaves the interface's list.
  ReleaseSurface();
  if (mDDInterface) mDDInterface->RemoveSurfaceImage(this);
}

const NativeFormat* DDImage::Format() const {
  return mDDInterface && mDDInterface->IsInitialized() ? &mDDInterface->Format() : nullptr;
}

bool DDImage::UsesSurfacePath() {
  CommitPixels();
  // Only an image with no alpha and no transparency, on an initialized interface, takes the
  // surface path.
  return !HasAlpha() && !HasTransparency() && Format() != nullptr;
}

// Surface lifetime.

bool DDImage::BuildSurface() {
  // An existing surface is kept as it is.
  if (mSurface) return true;
  const NativeFormat* f = Format();
  if (!f || mWidth <= 0 || mHeight <= 0) return false;
  CommitPixels();
  // An image with alpha gets no surface; transparency alone is handled by the colour key below.
  if (HasAlpha()) return false;
  auto surface = mDDInterface->CreateSurface(mWidth, mHeight, mVideoMemory);
  // Video memory is a preference: a picture in system memory still draws.
  if (!surface && mVideoMemory) surface = mDDInterface->CreateSurface(mWidth, mHeight, false);
  if (!surface) return false;
  const uint32_t* bits = MemoryImage::GetBits();
  uint8_t* dst = surface->Lock();
  if (!bits || !dst) return false;
  const bool keyed = HasTransparency();
  const uint32_t key = keyed ? ChooseColorKey(bits, PixelCount(), *f) : 0;
  WriteToSurface(*surface, dst, bits, mWidth, mHeight, *f, keyed, key);
  surface->Unlock();
  // The key is set after unlocking, and only for images that have transparency.
  if (keyed) surface->SetColorKey(key);
  mSurface = std::move(surface);
  mUseColorKey = keyed;
  // The surface was built here, so later pixel changes drop it instead of writing into it.
  mSurfaceGiven = false;
  return true;
}

void DDImage::ReleaseSurface() {
  // Outstanding locks are undone before the surface is dropped, whatever the count.
  if (mSurface && mLockCount > 0) mSurface->Unlock();
  mLockCount = 0;
  mLockedBits = nullptr;
  mSurface.reset();
  mSurfaceGiven = false;
  mUseColorKey = false;
}

void DDImage::SaveToMemory() {
  if (!mSurface) return;
  // The surface is read back into memory before it is dropped; with mNoLock it is dropped without
  // a read-back.
  if (!mNoLock) GetBits();
  ReleaseSurface();
}

void DDImage::SetSurface(std::shared_ptr<Platform::Surface> surface) {
  ReleaseSurface();
  // Memory bits, palette and caches are all dropped, so the surface is the only copy of the pixels
  // until GetBits reads it back.
  mBits.reset();
  mColorTable.reset();
  mColorIndices.reset();
  FreeCaches();
  mSurface = std::move(surface);
  mWidth = mSurface ? mSurface->Width() : 0;
  mHeight = mSurface ? mSurface->Height() : 0;
  mNoLock = false;
  // Marks the surface as handed in, so PixelsChanged writes into it rather than dropping it.
  mSurfaceGiven = mSurface != nullptr;
  // A display surface holds no alpha.
  mHasTrans = false;
  mHasAlpha = false;
  mBitsChanged = false;
}

void DDImage::BuildKeyedSurface() {
  // Keys on whatever the top-left pixel holds, so that colour draws as transparent.
  if (!BuildSurface()) return;
  const int bpp = mSurface->Format().bitsPerPixel;
  // Only 16-bit and 32-bit surfaces can be read here.
  if ((bpp != 16 && bpp != 32) || !LockSurface()) return;
  uint32_t first = 0;
  if (bpp == 16) {
    uint16_t v;
    std::memcpy(&v, mLockedBits, sizeof v);
    first = v;
  } else {
    std::memcpy(&first, mLockedBits, sizeof first);
  }
  UnlockSurface();
  mSurface->SetColorKey(first);
  mUseColorKey = true;
}

void DDImage::SetVideoMemory(bool flag) { mVideoMemory = flag; }

bool DDImage::LockSurface() {
  if (!mSurface) return false;
  // Only the outermost lock touches the surface; a failed first lock leaves the count at 0.
  if (mLockCount == 0) {
    mLockedBits = mSurface->Lock();
    if (!mLockedBits) return false;
  }
  ++mLockCount;
  return true;
}

bool DDImage::UnlockSurface() {
  if (mLockCount == 0) return false;
  // The surface is unlocked only when the count returns to 0.
  if (--mLockCount == 0) {
    mSurface->Unlock();
    mLockedBits = nullptr;
  }
  return true;
}

// Memory side.

void DDImage::PixelsChanged() {
  MemoryImage::PixelsChanged();
  if (!mSurface) return;
  // A handed-in surface of the same size takes the new bits; any other surface is dropped, leaving
  // memory as the only copy.
  if (mSurfaceGiven && mBits && mSurface->Width() == mWidth && mSurface->Height() == mHeight) {
    WriteBitsToSurface();
  } else {
    ReleaseSurface();
  }
}

void DDImage::WriteBitsToSurface() {
  const NativeFormat* f = Format();
  // The surface must have the interface format's depth, because the bits are written in that
  // format.
  if (!f || !(f->bitsPerPixel == mSurface->Format().bitsPerPixel) || !LockSurface()) return;
  WriteToSurface(*mSurface, mLockedBits, mBits.get(), mWidth, mHeight, *f, false, 0);
  UnlockSurface();
  // The memory bits are dropped after writing, so the surface is again the only copy and GetBits
  // reads it back on demand.
  mBits.reset();
  mBitsChanged = false;
}

void DDImage::CommitPixels() {
  // While a surface exists it holds the pixels, so the memory commit is skipped.
  if (!mSurface) MemoryImage::CommitPixels();
}

void DDImage::Create(int width, int height) {
  ReleaseSurface();
  mBits.reset();
  mColorTable.reset();
  mColorIndices.reset();
  // A size that IsSaneImageSize rejects becomes 0 by 0.
  const bool sane = IsSaneImageSize(width, height);
  mWidth = sane ? width : 0;
  mHeight = sane ? height : 0;
  MemoryImage::PixelsChanged();
  CommitPixels();
}

uint32_t* DDImage::GetBits() {
  // Images with memory bits, palette images and images without a surface take the memory path;
  // otherwise the surface is read back once and kept in mBits.
  if (mBits || IsPalette() || !mSurface) return MemoryImage::GetBits();
  if (mNoLock) return nullptr;  // hardware only: never read back
  const Platform::PixelFormat& f = mSurface->Format();
  if ((f.bitsPerPixel != 16 && f.bitsPerPixel != 32) || !LockSurface()) return nullptr;
  AllocateBits();
  for (int y = 0; y < mHeight; ++y) {
    const uint8_t* row = mLockedBits + static_cast<ptrdiff_t>(y) * mSurface->Pitch();
    uint32_t* out = mBits.get() + static_cast<size_t>(y) * mWidth;
    for (int x = 0; x < mWidth; ++x) {
      uint32_t p = 0;
      if (f.bitsPerPixel == 16) {
        uint16_t v;
        std::memcpy(&v, row + x * 2, sizeof v);
        p = v;
      } else {
        std::memcpy(&p, row + x * 4, sizeof p);
      }
      // Read-back pixels are always opaque, with red in the low byte as Color expects.
      out[x] = 0xFF000000u | (ReadChannel(p, f.blueMask) << 16) | (ReadChannel(p, f.greenMask) << 8) |
               ReadChannel(p, f.redMask);
    }
  }
  UnlockSurface();
  return mBits.get();
}

bool DDImage::MakePalette() {
  if (mSurfaceGiven) return false;  // the screen stays a surface
  const bool ok = MemoryImage::MakePalette();
  // A palette replaces a surface the image built itself.
  if (ok) ReleaseSurface();
  return ok;
}

uint32_t* DDImage::GetNativeAlpha(int bpp, uint32_t r, uint32_t g, uint32_t b) {
  // The alpha and run helpers work from memory bits, so a surface-only image is read back first.
  if (!mBits && !IsPalette() && mSurface) GetBits();
  return MemoryImage::GetNativeAlpha(bpp, r, g, b);
}

const uint8_t* DDImage::GetAlphaRuns() {
  if (!mBits && !IsPalette() && mSurface) GetBits();
  return MemoryImage::GetAlphaRuns();
}

const uint8_t* DDImage::GetAdditiveRuns(int bpp, uint32_t r, uint32_t g, uint32_t b) {
  if (!mBits && !IsPalette() && mSurface) GetBits();
  return MemoryImage::GetAdditiveRuns(bpp, r, g, b);
}

}  // namespace Zestral
