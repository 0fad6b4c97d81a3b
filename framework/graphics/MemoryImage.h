#pragma once
#include <cstdint>
#include <memory>

#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImageRegistry.h"
#include "framework/graphics/SparsePixels.h"

namespace Zestral {

// Written after the last pixel of every bits buffer; a changed value means something wrote past
// the image.
constexpr uint32_t MEMORYIMAGE_GUARD = 0x4BEEFADE;

// Pixel buffers start on a cache line, so the row loops' wide loads never straddle one needlessly.
struct PixelBufferDeleter {
  void operator()(uint32_t* pixels) const;
};
using PixelBuffer = std::unique_ptr<uint32_t[], PixelBufferDeleter>;

// A software image: pixels (alpha 24-31, blue 16-23, green 8-15, red 0-7, not premultiplied) in
// ordinary memory, row after row. It is either true-colour (bits) or a palette image (256-entry
// colour table plus one index byte per pixel) until GetBits expands it. The caches (native alpha,
// run-length alpha, run-length additive, sparse pixels) are built on first use and dropped by
// PixelsChanged.
//
// The registry (the application) is told of the image's birth and death; it may be null.
class MemoryImage : public Image {
 public:
  explicit MemoryImage(MemoryImageRegistry* registry = nullptr);
  ~MemoryImage() override;

  void FillRect(const Rect& rect, const Color& color, DrawMode drawMode) override;
  void ClearRect(const Rect& rect) override;
  // src must be a MemoryImage (or derived); any other image draws nothing.
  void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color,
           DrawMode drawMode) override;
  void StretchBlt(Image* src, const Rect& destRect, const FRect& srcRect, const Color& color,
                  DrawMode drawMode, bool fastStretch) override;

  // One premultiplied display-format word per pixel for 16 or 32 bits per pixel (null for other
  // depths or an empty image); alpha stays in bits 24-31.
  virtual uint32_t* GetNativeAlpha(int bitsPerPixel, uint32_t redMask, uint32_t greenMask,
                                   uint32_t blueMask);
  // One byte per pixel: how many pixels from here on in the row share this pixel's class
  // (alpha 0 / alpha 255 / partial), at most 255. Null for an empty image.
  virtual const uint8_t* GetAlphaRuns();
  // The non-transparent pixels packed by row (SparsePixels), built from the memory pixels; null
  // without them or when the picture is not mostly transparent (a finding kept, like the form
  // itself, until the pixels change).
  const SparsePixels* GetSparsePixels();
  // As GetAlphaRuns, with the classes "native colour bits zero" / "non-zero".
  virtual const uint8_t* GetAdditiveRuns(int bitsPerPixel, uint32_t redMask, uint32_t greenMask,
                                         uint32_t blueMask);
  virtual void PixelsChanged();
  // Rescans the pixels for the transparency flags after a change, unless SetImageMode froze them.
  virtual void CommitPixels();
  // Drops the caches that depend on the display's format.
  virtual void DropNativeData();
  virtual void Clear();
  // Copies width x height pixels. A size that is negative, zero or too large leaves an empty image.
  virtual void SetBits(const uint32_t* bits, int width, int height);
  virtual void Create(int width, int height);
  // The true-colour pixels, made (zeroed, or expanded from the palette) on first use; for a 0 x 0
  // image a buffer holding only the guard word.
  virtual uint32_t* GetBits();
  virtual void SetImageMode(bool hasTransparency, bool hasAlpha);
  virtual void SetVolatile(bool isVolatile);
  // Converts to a palette image; false (image unchanged) without bits or with over 256 colours.
  virtual bool MakePalette();

  bool HasTransparency() const { return mHasTrans; }
  bool HasAlpha() const { return mHasAlpha; }
  bool IsVolatile() const { return mIsVolatile; }
  bool IsPalette() const { return !mBits && mColorTable && mColorIndices; }
  bool HasBits() const { return mBits != nullptr; }
  const uint32_t* GetColorTable() const { return mColorTable.get(); }
  const uint8_t* GetColorIndices() const { return mColorIndices.get(); }
  // False when something wrote past the last pixel.
  bool GuardIntact() const;
  MemoryImageRegistry* GetRegistry() const { return mRegistry; }

 protected:
  int PixelCount() const { return mWidth * mHeight; }
  // Row y of the pixels, from the bits or expanded from the palette into scratch.
  const uint32_t* Row(int y, uint32_t* scratch) const;
  // Before Row: a source whose pixels live only elsewhere (a display surface) fetches them into
  // memory. False when the image has no pixels to read.
  bool MakeReadable();
  // The pixels' colours whichever form they are in (null for an empty image).
  uint32_t PixelAt(int index) const;
  // Replaces the bits with zeroed mWidth x mHeight pixels plus the guard word.
  void AllocateBits();
  void FreeCaches();

  PixelBuffer mBits;
  std::unique_ptr<uint32_t[]> mColorTable;
  std::unique_ptr<uint8_t[]> mColorIndices;
  bool mForcedMode = false;
  bool mHasTrans = false;
  bool mHasAlpha = false;
  bool mIsVolatile = false;
  std::unique_ptr<uint32_t[]> mNativeAlphaData;
  std::unique_ptr<uint8_t[]> mRLAlphaData;
  std::unique_ptr<uint8_t[]> mRLAdditiveData;
  std::unique_ptr<SparsePixels> mSparse;
  bool mSparseRefused = false;  // built once and found not mostly transparent
  bool mBitsChanged = false;
  MemoryImageRegistry* mRegistry = nullptr;

 private:
  // The display format the native caches were built for.
  int mNativeBpp = 0;
  uint32_t mNativeMasks[3] = {0, 0, 0};
  bool SameNativeFormat(int bpp, uint32_t r, uint32_t g, uint32_t b) const;
  void BuildNativeAlpha(int bpp, uint32_t r, uint32_t g, uint32_t b);
};

}  // namespace Zestral
