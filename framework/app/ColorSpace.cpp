/*
 * Converts a hue, saturation and lightness, with lightness and saturation on a 0..255 scale, into
 * an opaque packed ARGB colour. Two blend levels come from lightness and saturation, and each
 * channel reads the hue circle at a third-turn offset.
 */
#include "framework/app/ZestralApp.h"

namespace Zestral {

namespace {

// One channel from the hue circle split into six sectors of 256 / 6.
int HueToChannel(int m1, int m2, int hue) {
  constexpr int SECTOR = 256 / 6;
  // Wraps any hue, negative ones too, into 0..255, so -10 becomes 246.
  hue = ((hue % 256) + 256) % 256;
  int value;
  if (hue < SECTOR)
    value = m1 + (m2 - m1) * hue / SECTOR;
  else if (hue < 3 * SECTOR)
    value = m2;
  else if (hue < 4 * SECTOR)
    value = m1 + (m2 - m1) * (4 * SECTOR - hue) / SECTOR;
  else
    value = m1;
  return value < 0 ? 0 : value > 255 ? 255 : value;
}

}  // namespace

uint32_t ZestralApp::HSLToRGB(int hue, int saturation, int lightness) {
  int m2 = lightness < 128 ? lightness * (255 + saturation) / 255
                           : lightness + saturation - lightness * saturation / 255;
  int m1 = 2 * lightness - m2;
  uint32_t r = HueToChannel(m1, m2, hue + 256 / 3);
  uint32_t g = HueToChannel(m1, m2, hue);
  uint32_t b = HueToChannel(m1, m2, hue - 256 / 3);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace Zestral
