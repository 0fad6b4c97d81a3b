/*
 * Builds every control picture in memory from per-pixel painter functions. Paint calls a painter
 * for each pixel in row order and copies the result into a new MemoryImage, and the constructor
 * pairs each member with a painter and its size.
 */
#include "tools/sampler/ControlImages.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/MemoryImage.h"

namespace Zestral {

namespace {

using Painter = std::function<Color(int x, int y)>;

std::unique_ptr<MemoryImage> Paint(int width, int height, const Painter& painter) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(painter(x, y).ToInt());
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(pixels.data(), width, height);
  return image;
}

// A rounded panel: a light rim, a darker body, transparent outside the corners.
Painter Panel(int width, int height, Color rim, Color body, int radius) {
  return [=](int x, int y) {
    // dx and dy are how far the pixel lies beyond the corner circle's centre, and both are zero
    // along the straight edges; with radius 12, pixel (0,0) gives 144 + 144 = 288, which is past
    // 144, so the corner is transparent.
    const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
    const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
    const int d2 = dx * dx + dy * dy;
    if (d2 > radius * radius) return Color(0, 0, 0, 0);
    // Rim pixels are those within two pixels of a straight side or of the rounded corner arc.
    const bool edge =
        x < 2 || y < 2 || x >= width - 2 || y >= height - 2 || d2 > (radius - 2) * (radius - 2);
    return edge ? rim : body;
  };
}

Painter Gradient(Color top, Color bottom, int height) {
  return [=](int, int y) {
    // Blends linearly from top at y = 0 to bottom at y = height - 1; the max keeps a one-row
    // gradient from dividing by zero.
    auto mix = [&](int a, int b) { return a + (b - a) * y / std::max(1, height - 1); };
    return Color(mix(top.mRed, bottom.mRed), mix(top.mGreen, bottom.mGreen),
                 mix(top.mBlue, bottom.mBlue));
  };
}

Painter CheckBox(bool checked) {
  return [=](int x, int y) {
    // Assumes a 16 by 16 image: a one-pixel light border and, when checked, an 8 by 8 green square
    // spanning 4 to 11.
    if (x == 0 || y == 0 || x == 15 || y == 15) return Color(230, 230, 230);
    const bool tick = checked && x >= 4 && x <= 11 && y >= 4 && y <= 11;
    return tick ? Color(90, 220, 120) : Color(30, 40, 60);
  };
}

}  // namespace

ControlImages::ControlImages()
    : mDialogFrame(Paint(48, 48, Panel(48, 48, Color(230, 200, 120), Color(50, 38, 28, 235), 12))),
      mButtonFrame(Paint(24, 24, Panel(24, 24, Color(240, 220, 160), Color(120, 80, 40), 6))),
      mButtonFace(Paint(140, 30, Gradient(Color(70, 110, 160), Color(30, 50, 90), 30))),
      mButtonOver(Paint(140, 30, Gradient(Color(120, 170, 230), Color(50, 90, 150), 30))),
      mButtonDown(Paint(140, 30, Gradient(Color(30, 50, 90), Color(70, 110, 160), 30))),
      mUnchecked(Paint(16, 16, CheckBox(false))),
      mChecked(Paint(16, 16, CheckBox(true))),
      mTrack(Paint(18, 8,
                   [](int x, int y) {
                     // Three 6-pixel cells across 18 pixels, with light ends around a darker
                     // middle and dark top and bottom rows.
                     const bool end = x < 6 || x >= 12;
                     if (y == 0 || y == 7) return Color(20, 20, 30);
                     return end ? Color(160, 160, 170) : Color(110, 110, 120);
                   })),
      mThumb(Paint(12, 20, Panel(12, 20, Color(250, 250, 250), Color(200, 120, 40), 3))) {}

ControlImages::~ControlImages() = default;

}  // namespace Zestral
