#pragma once
#include <cstdint>

namespace Zestral {

// A colour as four ints, each 0..255; white means "no tint" wherever an image is drawn with one.
struct Color {
  int32_t mRed = 0, mGreen = 0, mBlue = 0, mAlpha = 255;

  constexpr Color() = default;
  constexpr Color(int r, int g, int b) : mRed(r), mGreen(g), mBlue(b), mAlpha(255) {}
  constexpr Color(int r, int g, int b, int a) : mRed(r), mGreen(g), mBlue(b), mAlpha(a) {}
  // From a packed pixel: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
  explicit constexpr Color(uint32_t packed)
      : mRed(packed & 0xFF), mGreen((packed >> 8) & 0xFF), mBlue((packed >> 16) & 0xFF), mAlpha(packed >> 24) {}

  constexpr uint32_t ToInt() const {
    return (static_cast<uint32_t>(mAlpha) << 24) | ((static_cast<uint32_t>(mBlue) & 0xFF) << 16) |
           ((static_cast<uint32_t>(mGreen) & 0xFF) << 8) | (static_cast<uint32_t>(mRed) & 0xFF);
  }
  constexpr bool operator==(const Color&) const = default;

  static const Color Black;
  static const Color White;
};

inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::White{255, 255, 255, 255};

}  // namespace Zestral
