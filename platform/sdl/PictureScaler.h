#pragma once
#include <cstdint>

#include "platform/sdl/FrameChanges.h"

namespace Platform {

// Where the logical screen lies in a window, in window pixels.
struct Placement {
  double left = 0;
  double top = 0;
  double scale = 1;
  bool operator==(const Placement&) const = default;
};

// A whole-number scale keeps pixels sharp; only a window smaller than the screen shrinks it.
// The picture is centred, with black borders around it.
Placement PlacePicture(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);

// The window pixels that show `rect` of the picture, cut to the window.
PixelRect ScaledRect(const PixelRect& rect, const Placement& placement, int windowWidth,
                     int windowHeight);

// The window's pixels, rows `pitch` bytes apart.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Copies `rect` of the picture, already in the window's format, to the window pixels that show
// it, with nearest sampling. `source` points at the rect's top-left pixel.
void ScaleNearest(const uint8_t* source, int sourcePitch, const PixelRect& rect,
                  const PixelTarget& target, const Placement& placement, int bytesPerPixel);

}  // namespace Platform
