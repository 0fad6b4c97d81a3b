#pragma once
#include <cstdint>

namespace Zestral {

// The largest image any loader or MemoryImage::Create accepts: each side at most 16384 pixels
// and at most 32 Mi pixels (128 MiB) in all. Checked before any allocation, so a damaged file's
// header cannot make us reserve gigabytes or overflow width x height.
constexpr int64_t MAX_IMAGE_SIDE = 16384;
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 25;

constexpr bool IsSaneImageSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
         width * height <= MAX_IMAGE_PIXELS;
}

}  // namespace Zestral
