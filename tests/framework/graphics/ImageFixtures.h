#pragma once
// Small helpers shared by the graphics tests.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "framework/graphics/MemoryImage.h"

namespace Fixtures {

inline std::unique_ptr<Zestral::MemoryImage> MakeImage(const std::vector<uint32_t>& pixels, int width,
                                                       int height) {
  auto image = std::make_unique<Zestral::MemoryImage>();
  image->SetBits(pixels.data(), width, height);
  return image;
}

// Pixels whose alpha is 0, 255 or partial in the given mix; with blobs the class changes only
// now and then along a row, as in a sprite.
inline std::vector<uint32_t> RandomPixels(std::mt19937& gen, int count, bool blobs) {
  std::vector<uint32_t> out(count);
  int cls = 0;
  for (int i = 0; i < count; ++i) {
    if (!blobs || gen() % 9 == 0) cls = gen() % 10;
    uint32_t a = cls < 3 ? 0 : cls < 8 ? 255 : 1 + gen() % 254;
    out[i] = (gen() & 0x00FFFFFF) | (a << 24);
  }
  return out;
}

}  // namespace Fixtures
