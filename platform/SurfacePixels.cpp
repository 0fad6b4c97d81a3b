/*
 * Converts surface pixels into framework pixels, with red in the low byte and alpha 255.
 * ReadPixelRows does the work; ReadSurfacePixels refuses a locked surface and passes its rows, so
 * a lost surface arrives as a null base and fails there. 16-bit formats go through a 65536-entry
 * table built on each call, Xrgb8888 through a byte shuffle, and other 32-bit formats through
 * Widen on each channel.
 */
#include "platform/SurfacePixels.h"

#include <bit>
#include <cstring>

namespace Platform {

namespace {

uint32_t Widen(uint32_t value, uint32_t mask) {
  // A channel with no mask reads as zero.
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
  // Example: the 5-bit value 10110 repeats to 1011010110, and the top eight bits 10110101 are
  // kept; 11111 gives 255.
  return (out >> (filled - 8)) & 0xFF;
}

}  // namespace

bool ReadSurfacePixels(const Surface& surface, std::vector<uint32_t>& pixels) {
  if (surface.IsLocked()) return false;
  return ReadPixelRows(surface.Pixels(), surface.Width(), surface.Height(), surface.Pitch(),
                       surface.Format(), pixels);
}

bool ReadPixelRows(const uint8_t* base, int width, int height, int pitch, const PixelFormat& f,
                   std::vector<uint32_t>& pixels) {
  if (!base || (f.bitsPerPixel != 16 && f.bitsPerPixel != 32)) return false;
  pixels.resize(static_cast<size_t>(width) * height);
  // 16 bits: one table lookup a pixel.
  std::vector<uint32_t> table;
  if (f.bitsPerPixel == 16) {
    table.resize(65536);
    for (uint32_t p = 0; p < 65536; ++p) {
      table[p] = 0xFF000000u | (Widen(p, f.blueMask) << 16) | (Widen(p, f.greenMask) << 8) | Widen(p, f.redMask);
    }
  }
  const bool xrgb = f == PixelFormat::Xrgb8888();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = base + static_cast<size_t>(y) * pitch;
    uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      if (f.bitsPerPixel == 16) {
        uint16_t v;
        std::memcpy(&v, row + x * 2, 2);
        out[x] = table[v];
        continue;
      }
      uint32_t p;
      std::memcpy(&p, row + x * 4, 4);
      // Xrgb8888 skips Widen: blue moves from bits 0-7 to 16-23, red from 16-23 to 0-7, and green
      // stays where it is.
      out[x] = xrgb ? 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF)
                    : 0xFF000000u | (Widen(p, f.blueMask) << 16) | (Widen(p, f.greenMask) << 8) |
                          Widen(p, f.redMask);
    }
  }
  return true;
}

}  // namespace Platform
