#pragma once
#include <cstdint>
#include <vector>

#include "platform/PixelRect.h"

namespace Platform {

// What the next picture changes of the one last shown in the window: presenting only the
// changed parts keeps an idle screen almost free. Each tile of the shown picture is kept as a
// 64-bit digest rather than its pixels, which would cost a whole screen of memory.
class FrameChanges {
 public:
  // Compares `pixels` (width x height, rows `pitch` bytes apart) with the kept picture tile by
  // tile, keeps the new picture's digests and returns the areas that differ, merged into few
  // rectangles. A picture of another size or pixel size than the kept one is all changed.
  // Only the tiles that meet `suspect` are looked at: the caller knows that nothing outside it
  // changed since the last picture (a whole screen of digests costs as much as copying it).
  std::vector<PixelRect> Take(const uint8_t* pixels, int width, int height, int pitch,
                              int bytesPerPixel, const PixelRect& suspect);
  std::vector<PixelRect> Take(const uint8_t* pixels, int width, int height, int pitch,
                              int bytesPerPixel) {
    return Take(pixels, width, height, pitch, bytesPerPixel, {0, 0, width, height});
  }
  // Forgets the kept picture, so that the next one counts as all changed.
  void Forget() { mDigests.clear(); }

 private:
  uint64_t TileDigest(const uint8_t* pixels, int x, int y, int width, int height) const;

  std::vector<uint64_t> mDigests;  // tile by tile, row by row
  int mWidth = 0;
  int mHeight = 0;
  int mPitch = 0;
  int mBytesPerPixel = 0;
};

}  // namespace Platform
