#include "game/board/MoveArrows.h"

#include <vector>

namespace Saltmere {

namespace {

// (dx, dy) of the eight directions, clockwise from north.
constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// A copy of `source` turned clockwise by `quarters` quarter turns.
std::unique_ptr<Zestral::MemoryImage> Turned(Zestral::MemoryImage& source, int quarters,
                                             Zestral::MemoryImageRegistry* registry) {
  int width = source.GetWidth(), height = source.GetHeight();
  std::vector<uint32_t> pixels(source.GetBits(), source.GetBits() + width * height);
  for (int q = 0; q < quarters; ++q) {
    // A quarter turn clockwise: the new (x, y) shows the old (y, height - 1 - x).
    std::vector<uint32_t> turned(pixels.size());
    for (int y = 0; y < width; ++y)
      for (int x = 0; x < height; ++x) turned[y * height + x] = pixels[(height - 1 - x) * width + y];
    pixels.swap(turned);
    std::swap(width, height);
  }
  auto image = std::make_unique<Zestral::MemoryImage>(registry);
  image->SetBits(pixels.data(), width, height);
  return image;
}

}  // namespace

void MoveArrows::Make(Zestral::MemoryImage* vertical, Zestral::MemoryImage* diagonal,
                      Zestral::MemoryImageRegistry* registry) {
  for (int i = 0; i < 8; ++i) {
    Zestral::MemoryImage* source = i % 2 == 0 ? vertical : diagonal;
    mArrows[i] = source ? Turned(*source, i / 2, registry) : nullptr;
  }
}

Zestral::MemoryImage* MoveArrows::Get(int dx, int dy) const {
  for (int i = 0; i < 8; ++i)
    if (kSteps[i][0] == dx && kSteps[i][1] == dy) return mArrows[i].get();
  return nullptr;
}

}  // namespace Saltmere
