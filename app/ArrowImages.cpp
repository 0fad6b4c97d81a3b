/*
 * Builds the eight one-step move arrows from two source pictures and maps a step to its arrow.
 * Each source is first drawn into its own memory image, north into 31 x 41 and north-east into 32
 * x 32. Every other arrow is a clockwise quarter turn of the one two places before it in kSteps.
 * ArrowIndex finds a step's place in the same table, so the two stay in line.
 */
#include "app/ArrowImages.h"

#include "framework/graphics/Graphics.h"

namespace Saltmere {

namespace {

// Steps clockwise from north; a quarter turn moves two places on.
constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Draws the source at the top-left of a new image of the given size, so the result's size is fixed
// whatever the source's size.
std::unique_ptr<Zestral::MemoryImage> DrawInto(Zestral::Image* source, int width, int height) {
  auto image = std::make_unique<Zestral::MemoryImage>();
  image->Create(width, height);
  Zestral::Graphics g(image.get());
  g.DrawImage(source, 0, 0);
  return image;
}

// The picture turned clockwise by a quarter.
std::unique_ptr<Zestral::MemoryImage> QuarterTurn(Zestral::MemoryImage& source) {
  const int w = source.GetWidth(), h = source.GetHeight();
  const uint32_t* in = source.GetBits();
  auto turned = std::make_unique<Zestral::MemoryImage>();
  // Width and height swap: turning the 31 x 41 north arrow gives a 41 x 31 image.
  turned->Create(h, w);
  uint32_t* out = turned->GetBits();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[x * h + (h - 1 - y)] = in[y * w + x];
  turned->CommitPixels();
  return turned;
}

}  // namespace

// A linear search of kSteps. For example, (1, 1) is found at index 3 (south-east), and (0, 0)
// matches nothing.
int ArrowIndex(int dx, int dy) {
  for (int i = 0; i < 8; ++i)
    if (kSteps[i][0] == dx && kSteps[i][1] == dy) return i;
  return -1;
}

ArrowImages MakeArrowImages(Zestral::Image* vertical, Zestral::Image* diagonal) {
  ArrowImages arrows;
  if (!vertical || !diagonal) return arrows;
  arrows[0] = DrawInto(vertical, 31, 41);
  arrows[1] = DrawInto(diagonal, 32, 32);
  // Turns north into east (2), then north-east into south-east (3), east into south (4), and so
  // on. Each turn reads an image made earlier in the same loop.
  for (int i = 2; i < 8; ++i) arrows[i] = QuarterTurn(*arrows[i - 2]);
  return arrows;
}

}  // namespace Saltmere
