// The eight move arrows: two drawn, six turned from them a quarter at a time.
#include <gtest/gtest.h>

#include "app/ArrowImages.h"

namespace Saltmere {
namespace {

std::unique_ptr<Zestral::MemoryImage> Marked(int width, int height, int x, int y) {
  auto image = std::make_unique<Zestral::MemoryImage>();
  image->Create(width, height);
  image->GetBits()[y * width + x] = 0xFF0000FFu;  // one opaque red pixel
  image->CommitPixels();
  return image;
}

// Opaque and red (drawing into the empty picture may round the red a step).
bool RedAt(Zestral::MemoryImage& image, int x, int y) {
  uint32_t p = image.GetBits()[y * image.GetWidth() + x];
  return (p >> 24) == 0xFF && (p & 0xFF) >= 0xFE && (p & 0xFFFF00) == 0;
}

TEST(ArrowImages, EachStepHasItsArrowTurnedClockwise) {
  auto north = Marked(31, 41, 3, 5);
  auto northEast = Marked(32, 32, 30, 1);
  ArrowImages arrows = MakeArrowImages(north.get(), northEast.get());
  struct Case {
    int dx, dy, width, height, x, y;
  };
  const Case cases[] = {
      {0, -1, 31, 41, 3, 5},   {1, 0, 41, 31, 35, 3},  {0, 1, 31, 41, 27, 35},
      {-1, 0, 41, 31, 5, 27},  {1, -1, 32, 32, 30, 1}, {1, 1, 32, 32, 30, 30},
      {-1, 1, 32, 32, 1, 30},  {-1, -1, 32, 32, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    int index = ArrowIndex(c.dx, c.dy);
    ASSERT_GE(index, 0);
    Zestral::MemoryImage& arrow = *arrows[index];
    EXPECT_EQ(arrow.GetWidth(), c.width);
    EXPECT_EQ(arrow.GetHeight(), c.height);
    EXPECT_TRUE(RedAt(arrow, c.x, c.y));
  }
  EXPECT_EQ(ArrowIndex(0, 0), -1);
  EXPECT_EQ(ArrowIndex(2, 0), -1);
  EXPECT_EQ(MakeArrowImages(nullptr, northEast.get())[0], nullptr);
}

}  // namespace
}  // namespace Saltmere
