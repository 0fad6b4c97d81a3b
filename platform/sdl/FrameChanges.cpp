#include "platform/sdl/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {

// Small enough that a blinking eye or a turning whirlpool sends little, large enough that a
// whole changed screen is a few dozen rectangles.
constexpr int TILE_WIDTH = 32;
constexpr int TILE_HEIGHT = 16;

}  // namespace

std::vector<PixelRect> FrameChanges::Take(const uint8_t* pixels, int width, int height, int pitch,
                                          int bytesPerPixel) {
  if (!pixels || width <= 0 || height <= 0) return {};
  if (mShown.empty() || width != mWidth || height != mHeight || pitch != mPitch ||
      bytesPerPixel != mBytesPerPixel) {
    mWidth = width;
    mHeight = height;
    mPitch = pitch;
    mBytesPerPixel = bytesPerPixel;
    return TakeAll(pixels);
  }
  std::vector<PixelRect> changed;
  // Rectangles of the band above, which a run of the same columns in this band extends.
  std::vector<size_t> open, stillOpen;
  auto closeRun = [&](PixelRect run) {
    auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
      return changed[i].x == run.x && changed[i].width == run.width;
    });
    if (above != open.end()) {
      changed[*above].height += run.height;
      stillOpen.push_back(*above);
    } else {
      stillOpen.push_back(changed.size());
      changed.push_back(run);
    }
  };
  for (int y = 0; y < mHeight; y += TILE_HEIGHT) {
    const int h = std::min(TILE_HEIGHT, mHeight - y);
    stillOpen.clear();
    PixelRect run{0, y, 0, h};
    for (int x = 0; x < mWidth; x += TILE_WIDTH) {
      const int w = std::min(TILE_WIDTH, mWidth - x);
      if (TileChanged(pixels, x, y, w, h)) {
        KeepTile(pixels, x, y, w, h);
        if (run.width == 0) run.x = x;
        run.width += w;
      } else if (run.width > 0) {
        closeRun(run);
        run.width = 0;
      }
    }
    if (run.width > 0) closeRun(run);
    open.swap(stillOpen);
  }
  return changed;
}

std::vector<PixelRect> FrameChanges::TakeAll(const uint8_t* pixels) {
  mShown.assign(pixels, pixels + static_cast<size_t>(mPitch) * mHeight);
  return {PixelRect{0, 0, mWidth, mHeight}};
}

bool FrameChanges::TileChanged(const uint8_t* pixels, int x, int y, int width, int height) const {
  const size_t offset = static_cast<size_t>(y) * mPitch + static_cast<size_t>(x) * mBytesPerPixel;
  const size_t bytes = static_cast<size_t>(width) * mBytesPerPixel;
  for (int row = 0; row < height; ++row) {
    const size_t at = offset + static_cast<size_t>(row) * mPitch;
    if (std::memcmp(pixels + at, mShown.data() + at, bytes) != 0) return true;
  }
  return false;
}

void FrameChanges::KeepTile(const uint8_t* pixels, int x, int y, int width, int height) {
  const size_t offset = static_cast<size_t>(y) * mPitch + static_cast<size_t>(x) * mBytesPerPixel;
  const size_t bytes = static_cast<size_t>(width) * mBytesPerPixel;
  for (int row = 0; row < height; ++row) {
    const size_t at = offset + static_cast<size_t>(row) * mPitch;
    std::memcpy(mShown.data() + at, pixels + at, bytes);
  }
}

}  // namespace Platform
