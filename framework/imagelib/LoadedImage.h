#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace Zestral {

// Pixels read from an image file: width x height words, alpha 24-31, blue 16-23, green 8-15,
// red 0-7, not premultiplied. The application copies them into an image and drops this.
class LoadedImage {
 public:
  // Zeroed pixels; the size must already have passed IsSaneImageSize. They come from calloc:
  // a large block is then fresh pages that the system zeroes as they are first touched, so a
  // damaged file that declares a huge image but holds a few bytes of data costs little.
  LoadedImage(int width, int height)
      : mWidth(width),
        mHeight(height),
        mBits(static_cast<uint32_t*>(
            std::calloc(static_cast<size_t>(width) * height, sizeof(uint32_t)))) {
    if (!mBits) throw std::bad_alloc();
  }
  LoadedImage(const LoadedImage&) = delete;
  LoadedImage& operator=(const LoadedImage&) = delete;
  virtual ~LoadedImage() = default;

  size_t PixelCount() const { return static_cast<size_t>(mWidth) * mHeight; }

  int mWidth;
  int mHeight;
  struct Free {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint32_t[], Free> mBits;
};

}  // namespace Zestral
