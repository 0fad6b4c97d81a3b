#pragma once
#include <cstdint>
#include <memory>

namespace Zestral {

// Pixels read from an image file: width x height words, alpha 24-31, blue 16-23, green 8-15,
// red 0-7, not premultiplied. The application copies them into an image and drops this.
class LoadedImage {
 public:
  // Zeroed pixels; the size must already have passed IsSaneImageSize.
  LoadedImage(int width, int height)
      : mWidth(width),
        mHeight(height),
        mBits(std::make_unique<uint32_t[]>(static_cast<size_t>(width) * height)) {}
  LoadedImage(const LoadedImage&) = delete;
  LoadedImage& operator=(const LoadedImage&) = delete;
  virtual ~LoadedImage() = default;

  size_t PixelCount() const { return static_cast<size_t>(mWidth) * mHeight; }

  int mWidth;
  int mHeight;
  std::unique_ptr<uint32_t[]> mBits;
};

}  // namespace Zestral
