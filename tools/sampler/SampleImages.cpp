/*
 * Generates three images from code. Each one builds a row-major buffer of 32-bit colours, one per
 * pixel, and hands it to a new image through SetBits; only the checkerboard goes into a
 * display-surface image.
 */
#include "tools/sampler/SampleImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/DDImage.h"

namespace Zestral {

std::unique_ptr<DDImage> MakeCheckerImage(DDInterface* display, int size, int cell) {
  std::vector<uint32_t> bits(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Squares alternate by the parity of their cell coordinates; with a cell size of 16, pixel
      // (16, 0) is in cell (1, 0) and so is dark.
      bool light = ((x / cell) + (y / cell)) % 2 == 0;
      bits[y * size + x] = light ? Color(230, 220, 190).ToInt() : Color(60, 110, 150).ToInt();
    }
  auto image = std::make_unique<DDImage>(display);
  image->SetBits(bits.data(), size, size);
  return image;
}

std::unique_ptr<MemoryImage> MakeDiscImage(int diameter) {
  std::vector<uint32_t> bits(static_cast<size_t>(diameter) * diameter);
  double r = diameter / 2.0;
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
      // Alpha rises from 0 at the circle's edge to full strength four pixels inside it; with a
      // diameter of 72, the centre pixels are fully opaque.
      double coverage = std::clamp(r - d, 0.0, 4.0) / 4.0;  // a soft four-pixel rim
      bits[y * diameter + x] = Color(250, 150, 40, static_cast<int>(coverage * 255)).ToInt();
    }
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(bits.data(), diameter, diameter);
  return image;
}

std::unique_ptr<MemoryImage> MakePointerImage() {
  // A ring with a dot, so that its centre (the hot spot) is plain to see.
  constexpr int SIZE = 15;
  std::vector<uint32_t> bits(SIZE * SIZE);
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      // SIZE / 2 is the integer 7, so pixel (7, 7) is the exact centre; every pixel outside the
      // ring and the dot is 0.
      double d = std::hypot(x - SIZE / 2, y - SIZE / 2);
      bool ring = d >= 5.5 && d <= 7.0;
      bool dot = d <= 1.0;
      bits[y * SIZE + x] = (ring || dot) ? Color(255, 255, 255).ToInt() : 0;
    }
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(bits.data(), SIZE, SIZE);
  return image;
}

}  // namespace Zestral
