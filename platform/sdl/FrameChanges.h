#pragma once
#include <cstdint>
#include <vector>

namespace Platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The picture last shown in the window, kept to find what the next one changes: presenting
// only the changed parts keeps an idle screen almost free.
class FrameChanges {
 public:
  // Compares `pixels` (width x height, rows `pitch` bytes apart) with the kept picture in tiles,
  // keeps the new picture and returns the areas that differ, merged into few rectangles. A
  // picture of another size or pixel size than the kept one is all changed.
  std::vector<PixelRect> Take(const uint8_t* pixels, int width, int height, int pitch,
                              int bytesPerPixel);
  // Forgets the kept picture, so that the next one counts as all changed.
  void Forget() { mShown.clear(); }

 private:
  std::vector<PixelRect> TakeAll(const uint8_t* pixels);
  bool TileChanged(const uint8_t* pixels, int x, int y, int width, int height) const;
  void KeepTile(const uint8_t* pixels, int x, int y, int width, int height);

  std::vector<uint8_t> mShown;
  int mWidth = 0;
  int mHeight = 0;
  int mPitch = 0;
  int mBytesPerPixel = 0;
};

}  // namespace Platform
