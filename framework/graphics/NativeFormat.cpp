/*
 * Checks a platform pixel format and, if it passes, fills NativeFormat with each channel's mask,
 * width, shift and the lookup tables that the header's inline conversions read. Set accepts only
 * 16- or 32-bit depths whose masks are contiguous, at most 8 bits wide and below bit 24.
 */
#include "framework/graphics/NativeFormat.h"

#include <bit>

namespace Zestral {

namespace {

bool Contiguous(uint32_t mask) {
  // Shifting off the trailing zeros and adding 1 gives a single bit only for an unbroken run of
  // ones: 0x7E0 gives 0x3F + 1 = 0x40.
  return mask != 0 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1);
}

}  // namespace

bool NativeFormat::Set(const Platform::PixelFormat& format) {
  *this = NativeFormat{};
  const uint32_t masks[3] = {format.redMask, format.greenMask, format.blueMask};
  if (format.bitsPerPixel != 16 && format.bitsPerPixel != 32) return false;
  for (uint32_t m : masks) {
    // Channels wider than 8 bits, or in the top byte, would overflow the routines' 32-bit
    // channel arithmetic.
    if (!Contiguous(m) || std::popcount(m) > 8 || m > 0xFFFFFF) return false;
  }
  bitsPerPixel = format.bitsPerPixel;
  byteChannels = std::popcount(masks[0]) == 8 && std::popcount(masks[1]) == 8 &&
                 std::popcount(masks[2]) == 8;
  for (int c = 0; c < 3; ++c) {
    const uint32_t m = masks[c];
    mask[c] = m;
    bits[c] = std::popcount(m);
    shift[c] = std::countr_zero(m);
    const uint32_t max = (1u << bits[c]) - 1;
    saturation[c].resize(2 * (max + 1));
    for (uint32_t i = 0; i < saturation[c].size(); ++i) saturation[c][i] = i < max ? i : max;
    decode[c].resize(max + 1);
    // This is the ceiling of v x 255 / max: with max 31, v = 1 gives 285 / 31 = 9.
    for (uint32_t v = 0; v <= max; ++v) decode[c][v] = static_cast<uint8_t>((v * 255 + max - 1) / max);
    for (uint32_t v = 0; v < 256; ++v) {
      // The AND drops bits below the mask's lowest bit, and v = 255 gives the mask itself.
      convert[c][v] = static_cast<uint32_t>(static_cast<uint64_t>(m) * v / 255) & m;
    }
  }
  return true;
}

}  // namespace Zestral
