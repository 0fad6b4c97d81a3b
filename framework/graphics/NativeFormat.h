#pragma once
#include <cstdint>
#include <vector>

#include "platform/PixelFormat.h"

namespace Zestral {

// A display's pixel format with the tables the display-format routines use. Channel order in
// the arrays is red, green, blue.
struct NativeFormat {
  int bitsPerPixel = 0;
  uint32_t mask[3] = {0, 0, 0};
  int bits[3] = {0, 0, 0};   // number of bits in each mask
  int shift[3] = {0, 0, 0};  // position of each mask's lowest bit
  // Per channel, 2^(bits + 1) entries: entry i = min(i, 2^bits - 1). The sum of two channel
  // values (each at most the maximum) always indexes inside.
  std::vector<uint32_t> saturation[3];
  // Per channel: entry v = trunc(mask x v / 255) AND mask.
  uint32_t convert[3][256] = {};
  // Per channel value (2^bits entries): the smallest 8-bit level that converts back to it, so
  // pixels read from a surface survive being converted again.
  std::vector<uint8_t> decode[3];
  // Every channel 8 bits wide: converting either way is a shift (the tables give the same).
  bool byteChannels = false;

  // False (format left empty) unless the depth is 16 or 32 with three non-empty masks.
  bool Set(const Platform::PixelFormat& format);

  // The display value of a packed colour (red bits 0-7, green 8-15, blue 16-23).
  uint32_t ColorToNative(uint32_t packed) const {
    if (byteChannels)
      return ((packed & 0xFF) << shift[0]) | (((packed >> 8) & 0xFF) << shift[1]) |
             (((packed >> 16) & 0xFF) << shift[2]);
    return convert[0][packed & 0xFF] | convert[1][(packed >> 8) & 0xFF] |
           convert[2][(packed >> 16) & 0xFF];
  }
  uint32_t Channel(uint32_t native, int c) const { return (native & mask[c]) >> shift[c]; }
  uint8_t Decode(uint32_t native, int c) const {
    return byteChannels ? static_cast<uint8_t>(Channel(native, c)) : decode[c][Channel(native, c)];
  }
};

}  // namespace Zestral
