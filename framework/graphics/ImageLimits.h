#pragma once
#include <cstdint>

namespace Zestral {

// The largest image any loader or MemoryImage::Create accepts: each side at most 16384 pixels
// and at most 32 Mi pixels (128 MiB) in all. Checked before any allocation, so a damaged file's
// header cannot make us reserve gigabytes or overflow width x height.
constexpr int64_t MAX_IMAGE_SIDE = 16384;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzz builds take at most 256 Ki pixels: under AddressSanitizer every allocation costs time in
// proportion to its size, and a few bytes declaring a 128 MiB image would otherwise set the
// pace of a whole run. The unit tests keep the real limit.
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 18;
#else
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 25;
#endif

constexpr bool IsSaneImageSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
         width * height <= MAX_IMAGE_PIXELS;
}

}  // namespace Zestral
