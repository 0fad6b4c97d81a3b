#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/ZestralApp.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/PngFile.h"

namespace Zestral::testing {

// Comparing what the widget manager drew with a picture kept beside the tests. With
// SALTMERE_WRITE_SCREENSHOTS set the picture is written instead (look at it before committing).
// Pictures without system-font text must match exactly; FreeType's anti-aliasing may differ a
// little between versions, so those with it only have to match closely.
enum class Match { EXACT, CLOSE };

inline std::vector<uint32_t> Crop(DDImage* screen, const Rect& area) {
  std::vector<uint32_t> pixels;
  const uint32_t* bits = screen->GetBits();
  for (int y = area.mY; y < area.mY + area.mHeight; ++y)
    for (int x = area.mX; x < area.mX + area.mWidth; ++x)
      pixels.push_back(bits[y * screen->GetWidth() + x] | 0xFF000000u);
  return pixels;
}

inline int ChannelDistance(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8)
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return largest;
}

// Draws the screen and compares `area` of it with `path` (a PNG).
inline void ExpectScreenLooksLike(ZestralApp& app, const std::string& path, const Rect& area,
                                  Match match) {
  app.mWidgetManager->DrawScreen();
  const std::vector<uint32_t> actual = Crop(app.GetDDInterface()->GetScreenImage(), area);
  if (std::getenv("SALTMERE_WRITE_SCREENSHOTS")) {
    ASSERT_TRUE(Platform::WritePng(path, actual, area.mWidth, area.mHeight)) << path;
    return;
  }
  std::vector<uint32_t> expected;
  int width = 0, height = 0;
  ASSERT_TRUE(Platform::ReadPng(path, expected, width, height)) << "missing " << path;
  ASSERT_EQ(width, area.mWidth);
  ASSERT_EQ(height, area.mHeight);
  int differing = 0, far = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    const int distance = ChannelDistance(actual[i], expected[i]);
    differing += distance > 0;
    far += distance > 64;
  }
  if (match == Match::EXACT) {
    EXPECT_EQ(differing, 0) << path;
  } else {
    EXPECT_LE(far * 50, static_cast<int>(actual.size())) << path << ": over 2% far off";
  }
}

}  // namespace Zestral::testing
