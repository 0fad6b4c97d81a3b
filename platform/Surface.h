#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/PixelFormat.h"

namespace Platform {

// A rectangle of pixels in a display format, kept in ordinary memory. "Video memory" is only a
// mark here (the display presents through the GPU, not from these surfaces); it is kept so that
// the rules that depend on where a surface lives still hold.
class Surface {
 public:
  Surface(int width, int height, PixelFormat format, bool videoMemory);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  const PixelFormat& Format() const { return mFormat; }
  bool InVideoMemory() const { return mVideoMemory; }
  int Pitch() const { return mPitch; }  // bytes from one row to the next

  // The first row, valid until Unlock. Null when the surface is lost or already locked.
  uint8_t* Lock();
  void Unlock();
  bool IsLocked() const { return mLocked; }

  void SetColorKey(uint32_t key) { mColorKey = key; }
  std::optional<uint32_t> ColorKey() const { return mColorKey; }

  // Copies width x height pixels from (srcX, srcY) of source to (x, y); with useSourceKey the
  // source's pixels equal to its colour key are skipped. Nothing is copied and false returned
  // when either surface is lost or locked, the formats differ, or a rectangle leaves its surface.
  bool Blt(int x, int y, const Surface& source, int srcX, int srcY, int width, int height,
           bool useSourceKey);

  // A lost surface refuses locks and blits (the backends mark surfaces lost when the display
  // goes away; tests use it to reach the failure paths). Restoring keeps the pixels.
  void SetLost(bool lost) { mLost = lost; }
  bool IsLost() const { return mLost; }

  // Exchanges the pixels of two surfaces of the same size and format (a page flip).
  bool SwapPixels(Surface& other);

  // Read-only view for presenting; null while lost.
  const uint8_t* Pixels() const { return mLost ? nullptr : mPixels.data(); }

 private:
  bool Contains(int x, int y, int width, int height) const;

  int mWidth;
  int mHeight;
  PixelFormat mFormat;
  bool mVideoMemory;
  int mPitch;
  std::vector<uint8_t> mPixels;
  std::optional<uint32_t> mColorKey;
  bool mLocked = false;
  bool mLost = false;
};

}  // namespace Platform
