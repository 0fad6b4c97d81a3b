#include "platform/sdl/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {

// Small enough that a blinking eye or a turning whirlpool sends little, large enough that a
// whole changed screen is a few dozen rectangles.
constexpr int TILE_WIDTH = 32;
constexpr int TILE_HEIGHT = 16;

// Four independent lanes of multiply-and-rotate over 64-bit words: fast, and any change of a
// word changes the digest but for a chance of one in 2^64.
class Digest {
 public:
  void Add(const uint8_t* bytes, size_t size) {
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      for (int lane = 0; lane < 4; ++lane) Mix(mLane[lane], Word(bytes + i + 8 * lane));
    }
    for (; i + 8 <= size; i += 8) Mix(mLane[0], Word(bytes + i));
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    Mix(mLane[1], tail ^ (size << 56));
  }
  uint64_t Value() const {
    uint64_t value = mLane[0];
    for (int lane = 1; lane < 4; ++lane) Mix(value, mLane[lane]);
    return value;
  }

 private:
  static uint64_t Word(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static void Mix(uint64_t& lane, uint64_t word) {
    lane = (lane ^ word) * 0x9E3779B97F4A7C15ull;
    lane ^= lane >> 29;
  }
  uint64_t mLane[4] = {1, 2, 3, 4};
};

}  // namespace

std::vector<PixelRect> FrameChanges::Take(const uint8_t* pixels, int width, int height, int pitch,
                                          int bytesPerPixel, const PixelRect& suspect) {
  if (!pixels || width <= 0 || height <= 0) return {};
  const int columns = (width + TILE_WIDTH - 1) / TILE_WIDTH;
  const int rows = (height + TILE_HEIGHT - 1) / TILE_HEIGHT;
  const bool all = mDigests.empty() || width != mWidth || height != mHeight || pitch != mPitch ||
                   bytesPerPixel != mBytesPerPixel;
  mWidth = width;
  mHeight = height;
  mPitch = pitch;
  mBytesPerPixel = bytesPerPixel;
  mDigests.resize(static_cast<size_t>(columns) * rows);
  // The tiles that meet the suspect area, or all of them.
  int firstColumn = 0, endColumn = columns, firstRow = 0, endRow = rows;
  if (!all) {
    if (suspect.Empty()) return {};
    firstColumn = std::clamp(suspect.x / TILE_WIDTH, 0, columns);
    endColumn = std::clamp((suspect.x + suspect.width + TILE_WIDTH - 1) / TILE_WIDTH, 0, columns);
    firstRow = std::clamp(suspect.y / TILE_HEIGHT, 0, rows);
    endRow = std::clamp((suspect.y + suspect.height + TILE_HEIGHT - 1) / TILE_HEIGHT, 0, rows);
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
  for (int row = firstRow; row < endRow; ++row) {
    const int y = row * TILE_HEIGHT;
    const int h = std::min(TILE_HEIGHT, height - y);
    stillOpen.clear();
    PixelRect run{0, y, 0, h};
    for (int column = firstColumn; column < endColumn; ++column) {
      const int x = column * TILE_WIDTH;
      const int w = std::min(TILE_WIDTH, width - x);
      const uint64_t digest = TileDigest(pixels, x, y, w, h);
      uint64_t& kept = mDigests[static_cast<size_t>(row) * columns + column];
      if (all || digest != kept) {
        kept = digest;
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

uint64_t FrameChanges::TileDigest(const uint8_t* pixels, int x, int y, int width, int height) const {
  Digest digest;
  const size_t bytes = static_cast<size_t>(width) * mBytesPerPixel;
  const uint8_t* row = pixels + static_cast<size_t>(y) * mPitch + static_cast<size_t>(x) * mBytesPerPixel;
  for (int i = 0; i < height; ++i, row += mPitch) digest.Add(row, bytes);
  return digest.Value();
}

}  // namespace Platform
