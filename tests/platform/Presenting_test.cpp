// What the SDL display sends to the window: the changed parts of a picture, found by tile digests,
// and the picture scaled into the window with nearest sampling. No window is needed for either.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sdl/FrameChanges.h"
#include "platform/sdl/PictureScaler.h"

namespace Platform {
namespace {

// A 32-bit picture with a distinct value in every pixel.
struct Picture {
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u);
  }
  std::vector<PixelRect> Changes(FrameChanges& changes) const {
    return changes.Take(reinterpret_cast<const uint8_t*>(pixels.data()), width, height, width * 4, 4);
  }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

TEST(FrameChanges, FindsTheChangedTilesAndMergesThem) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> touched;  // pixels changed after the first picture
    std::vector<PixelRect> expected;
  };
  // 70 x 40: tiles of 32 x 16, the last column 6 wide and the last row 8 high.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel, one tile", {{40, 20}}, {{32, 16, 32, 16}}},
      {"the ragged corner", {{69, 39}}, {{64, 32, 6, 8}}},
      {"a run across a band", {{1, 1}, {33, 2}, {65, 3}}, {{0, 0, 70, 16}}},
      {"a column down two bands", {{33, 1}, {34, 17}}, {{32, 0, 32, 32}}},
      {"two apart", {{1, 1}, {65, 33}}, {{0, 0, 32, 16}, {64, 32, 6, 8}}},
      {"a run then a wider one below", {{1, 1}, {1, 17}, {33, 17}}, {{0, 0, 32, 16}, {0, 16, 64, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture picture(70, 40);
    FrameChanges changes;
    EXPECT_EQ(picture.Changes(changes), (std::vector<PixelRect>{{0, 0, 70, 40}})) << "first: all";
    for (auto [x, y] : c.touched) picture.At(x, y) ^= 1;
    EXPECT_EQ(picture.Changes(changes), c.expected);
    EXPECT_TRUE(picture.Changes(changes).empty()) << "the new picture was kept";
  }
}

TEST(FrameChanges, AnotherSizeOrAForgottenPictureIsAllNew) {
  FrameChanges changes;
  Picture small(40, 20), large(64, 48);
  small.Changes(changes);
  EXPECT_EQ(large.Changes(changes), (std::vector<PixelRect>{{0, 0, 64, 48}}));
  changes.Forget();
  EXPECT_EQ(large.Changes(changes), (std::vector<PixelRect>{{0, 0, 64, 48}}));
  EXPECT_TRUE(changes.Take(nullptr, 64, 48, 256, 4).empty());
}

// Outside the suspect area nothing is looked at: a change there waits for a look that covers it.
TEST(FrameChanges, LooksOnlyWhereTheCallerSaysSomethingChanged) {
  Picture picture(70, 40);
  FrameChanges changes;
  const auto take = [&](PixelRect suspect) {
    return changes.Take(reinterpret_cast<const uint8_t*>(picture.pixels.data()), picture.width,
                        picture.height, picture.width * 4, 4, suspect);
  };
  EXPECT_EQ(take({0, 0, 0, 0}), (std::vector<PixelRect>{{0, 0, 70, 40}})) << "nothing kept: all";
  picture.At(40, 20) ^= 1;
  picture.At(1, 1) ^= 1;
  EXPECT_EQ(take({35, 17, 2, 2}), (std::vector<PixelRect>{{32, 16, 32, 16}}));
  EXPECT_TRUE(take({}).empty());
  EXPECT_EQ(take({-5, -5, 10, 10}), (std::vector<PixelRect>{{0, 0, 32, 16}}));
  EXPECT_TRUE(picture.Changes(changes).empty());
}

TEST(PictureScaler, PlacesTheScreenAtAWholeScaleInTheMiddle) {
  struct Case {
    int w, h;
    Placement expected;
  };
  const Case cases[] = {{640, 480, {0, 0, 1}},       {1280, 960, {0, 0, 2}},
                        {1600, 1200, {160, 120, 2}}, {1920, 1080, {320, 60, 2}},
                        {641, 480, {0.5, 0, 1}},     {320, 480, {0, 120, 0.5}}};
  for (const Case& c : cases) {
    const Placement p = PlacePicture(c.w, c.h, 640, 480);
    EXPECT_DOUBLE_EQ(p.left, c.expected.left) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(p.top, c.expected.top) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(p.scale, c.expected.scale) << c.w << "x" << c.h;
  }
}

// Every window pixel of the scaled part holds the picture pixel under it; the rest is untouched.
TEST(PictureScaler, ScalesAPartWithNearestSampling) {
  struct Case {
    int windowW, windowH;
    PixelRect part;
  };
  const Case cases[] = {
      {128, 96, {8, 4, 20, 10}},    // twice, the fast way
      {131, 97, {8, 4, 21, 11}},    // twice, from a half-pixel offset
      {200, 150, {0, 0, 64, 48}},   // three times, bordered
      {32, 24, {5, 3, 30, 20}},     // shrunk to half
      {64, 48, {60, 40, 4, 8}},     // the bottom-right corner, at one to one
      {65, 50, {3, 2, 40, 30}},     // one to one, from a half-pixel offset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.windowW << "x" << c.windowH);
    const Picture picture(64, 48);
    const Placement p = PlacePicture(c.windowW, c.windowH, picture.width, picture.height);
    constexpr uint32_t UNTOUCHED = 0xDEADBEEF;
    std::vector<uint32_t> window(static_cast<size_t>(c.windowW) * c.windowH, UNTOUCHED);
    const PixelTarget target{reinterpret_cast<uint8_t*>(window.data()), c.windowW, c.windowH, c.windowW * 4};
    const auto* origin = reinterpret_cast<const uint8_t*>(&picture.pixels[c.part.y * picture.width + c.part.x]);
    ScaleNearest(origin, picture.width * 4, c.part, target, p, 4);
    const PixelRect out = ScaledRect(c.part, p, c.windowW, c.windowH);
    ASSERT_GT(out.width, 0);
    for (int y = 0; y < c.windowH; ++y) {
      for (int x = 0; x < c.windowW; ++x) {
        const bool inside = x >= out.x && x < out.x + out.width && y >= out.y && y < out.y + out.height;
        const int sx = static_cast<int>(std::floor((x - p.left) / p.scale));
        const int sy = static_cast<int>(std::floor((y - p.top) / p.scale));
        const uint32_t expected = inside ? picture.pixels[sy * picture.width + sx] : UNTOUCHED;
        ASSERT_EQ(window[static_cast<size_t>(y) * c.windowW + x], expected) << x << "," << y;
        if (inside) {
          ASSERT_GE(sx, c.part.x);
          ASSERT_LT(sx, c.part.x + c.part.width);
        }
      }
    }
  }
}

}  // namespace
}  // namespace Platform
