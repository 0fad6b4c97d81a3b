#pragma once

namespace Platform {

// A rectangle of surface or window pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace Platform
