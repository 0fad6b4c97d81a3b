#pragma once
#include <cstdint>

namespace Platform {

// A display pixel format: bits per pixel and where each channel lies. The masks are
// contiguous runs of bits; 24-bit formats can be described but the display refuses them.
struct PixelFormat {
  int bitsPerPixel = 0;
  uint32_t redMask = 0;
  uint32_t greenMask = 0;
  uint32_t blueMask = 0;

  static PixelFormat Rgb565() { return {16, 0xF800, 0x07E0, 0x001F}; }
  static PixelFormat Xrgb8888() { return {32, 0x00FF0000, 0x0000FF00, 0x000000FF}; }
  static PixelFormat Rgb888() { return {24, 0x00FF0000, 0x0000FF00, 0x000000FF}; }
  // The usual format of a desktop of this depth; depths without one get no masks.
  static PixelFormat ForDepth(int bits) {
    switch (bits) {
      case 16: return Rgb565();
      case 24: return Rgb888();
      case 32: return Xrgb8888();
      default: return {bits, 0, 0, 0};
    }
  }
  int BytesPerPixel() const { return (bitsPerPixel + 7) / 8; }
  bool operator==(const PixelFormat&) const = default;
};

}  // namespace Platform
