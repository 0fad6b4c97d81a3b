#include "platform/SurfacePixels.h"

#include <bit>
#include <cstring>

namespace Platform {

namespace {

uint32_t Widen(uint32_t value, uint32_t mask) {
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  uint32_t v = (value & mask) >> shift;
  // Repeat the channel's bits downwards until eight are filled.
  uint32_t out = 0;
  int filled = 0;
  while (filled < 8) {
    out = (out << bits) | v;
    filled += bits;
  }
  return (out >> (filled - 8)) & 0xFF;
}

}  // namespace

bool ReadSurfacePixels(const Surface& surface, std::vector<uint32_t>& pixels) {
  const PixelFormat& f = surface.Format();
  const uint8_t* base = surface.Pixels();
  if (!base || surface.IsLocked() || (f.bitsPerPixel != 16 && f.bitsPerPixel != 32)) return false;
  pixels.resize(static_cast<size_t>(surface.Width()) * surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    const uint8_t* row = base + static_cast<size_t>(y) * surface.Pitch();
    for (int x = 0; x < surface.Width(); ++x) {
      uint32_t p = 0;
      if (f.bitsPerPixel == 16) {
        uint16_t v;
        std::memcpy(&v, row + x * 2, 2);
        p = v;
      } else {
        std::memcpy(&p, row + x * 4, 4);
      }
      pixels[static_cast<size_t>(y) * surface.Width() + x] =
          0xFF000000u | (Widen(p, f.blueMask) << 16) | (Widen(p, f.greenMask) << 8) | Widen(p, f.redMask);
    }
  }
  return true;
}

}  // namespace Platform
