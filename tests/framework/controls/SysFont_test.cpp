// The system font against faces the install script puts on every machine.
#include "framework/font/SysFont.h"

#include <gtest/gtest.h>

#include "framework/graphics/DDImage.h"
#include "platform/SystemFace.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Zestral::testing {
namespace {

// CountInk treats any pixel whose colour differs from this white as ink, whatever its alpha byte.
const Color PAPER(255, 255, 255);

class SysFonts : public ControlsTest {
 public:
  // MorePixelsPerInchMakeLargerText raises the density to 192. Restoring 96 after each test keeps
  // later tests measuring at the density their numbers assume.
  ~SysFonts() override { Platform::SetScreenPixelsPerInch(96); }

  // An opaque display image of white paper.
  std::unique_ptr<DDImage> Paper(int width, int height) {
    auto image = std::make_unique<DDImage>(app->GetDDInterface());
    // The product is widened to size_t before multiplying, and every pixel starts as opaque white
    // paper.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, PAPER.ToInt());
    image->SetBits(pixels.data(), width, height);
    return image;
  }
  static int CountInk(MemoryImage& image) {
    int ink = 0;
    const uint32_t* bits = image.GetBits();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
      if ((bits[i] & 0xFFFFFF) != (PAPER.ToInt() & 0xFFFFFF)) ++ink;
    return ink;
  }
};

TEST_F(SysFonts, TheInstalledFacesAreFoundByName) {
  struct Case {
    const char* family;
    const char* file;  // part of the chosen file's name
  };
  // "Arial" must open a file whose name contains LiberationSans, so a family name can resolve to
  // another installed face.
  for (Case c : {Case{"DejaVu Sans", "DejaVuSans"}, Case{"Liberation Sans", "LiberationSans"},
                 Case{"Arial", "LiberationSans"}}) {
    auto face = Platform::SystemFace::Open({c.family, 16});
    ASSERT_NE(face, nullptr) << c.family;
    EXPECT_NE(face->FilePath().find(c.file), std::string::npos) << face->FilePath();
  }
}

TEST_F(SysFonts, MeasuresWithTheFacesMetrics) {
  SysFont font("DejaVu Sans", 12);
  ASSERT_TRUE(font.IsValid());
  // 12 points at 96 pixels per inch is a 16-pixel em; DejaVu Sans rises about 0.93 em and
  // reaches about 0.24 em below the baseline.
  EXPECT_NEAR(font.GetAscent(), 15, 1);
  EXPECT_NEAR(font.GetHeight(), 19, 1);
  EXPECT_EQ(font.StringWidth(""), 0);
  EXPECT_LT(font.StringWidth("iiii"), font.StringWidth("WWWW"));
  // Allows the whole string to be at most one pixel wider than its two halves measured apart.
  EXPECT_EQ(font.StringWidth("ab") + font.StringWidth("cd") >= font.StringWidth("abcd") - 1, true);
  std::unique_ptr<Font> copy(font.Duplicate());
  EXPECT_EQ(copy->GetAscent(), font.GetAscent());
  EXPECT_EQ(copy->GetHeight(), font.GetHeight());
  EXPECT_EQ(copy->StringWidth("Saltmere"), font.StringWidth("Saltmere"));
}

TEST_F(SysFonts, BoldIsWider) {
  EXPECT_GT(SysFont("DejaVu Sans", 12, true).StringWidth("Saltmere"),
            SysFont("DejaVu Sans", 12).StringWidth("Saltmere"));
}

TEST_F(SysFonts, AFaceTheMachineLacksFallsBackToOneItHas) {
  SysFont font("No Such Face Anywhere", 12);
  EXPECT_TRUE(font.IsValid());
  EXPECT_GT(font.StringWidth("text"), 0);
}

TEST_F(SysFonts, MorePixelsPerInchMakeLargerText) {
  const int normal = SysFont("DejaVu Sans", 12).GetHeight();
  Platform::SetScreenPixelsPerInch(192);
  const int fine = SysFont("DejaVu Sans", 12).GetHeight();
  // 12 points at 192 pixels per inch is a 32-pixel em, twice the 16 at 96. A height of about 19
  // should become about 38, within 2 pixels for rounding.
  EXPECT_NEAR(fine, 2 * normal, 2);
}

TEST_F(SysFonts, DrawsOnlyOntoDisplayImages) {
  SysFont font("DejaVu Sans", 12);
  // SolidImage is a plain image, not a display image, and the system font must leave it untouched.
  auto plain = SolidImage(80, 24, PAPER);
  Graphics g(plain.get());
  g.SetFont(&font);
  g.DrawString("Text", 2, 18);
  EXPECT_EQ(CountInk(*plain), 0);

  auto display = Paper(80, 24);
  Graphics d(display.get());
  d.SetFont(&font);
  d.SetColor(Color(0, 0, 0));
  d.DrawString("Text", 2, 18);
  EXPECT_GT(CountInk(*display), 20);
}

TEST_F(SysFonts, TheColoursAlphaIsIgnored) {
  SysFont font("DejaVu Sans", 36, true);
  auto display = Paper(80, 60);
  Graphics g(display.get());
  g.SetFont(&font);
  // Alpha 0 must still give pure red. In the low 24 bits this test reads, red is 0x0000FF.
  g.SetColor(Color(255, 0, 0, 0));
  g.DrawString("I", 2, 50);  // a thick stem: some pixels are fully covered
  bool solidRed = false;
  const uint32_t* bits = display->GetBits();
  for (int i = 0; i < 80 * 60; ++i) solidRed |= (bits[i] & 0xFFFFFF) == 0x0000FF;
  EXPECT_TRUE(solidRed);
}

TEST_F(SysFonts, TextStaysInsideTheClipAndTheBaselineBand) {
  SysFont font("DejaVu Sans", 12);
  auto display = Paper(100, 40);
  Graphics g(display.get());
  g.SetFont(&font);
  g.SetColor(Color(0, 0, 0));
  // The clip is 30 pixels wide, while eight W's run well past it.
  g.ClipRect(0, 0, 30, 40);
  g.DrawString("WWWWWWWW", 2, 25);
  const uint32_t* bits = display->GetBits();
  int top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      // Anything not pure white counts, antialiased edge pixels included.
      if ((bits[y * 100 + x] & 0xFFFFFF) == 0xFFFFFF) continue;
      EXPECT_LT(x, 30) << "outside the clip";
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  // Capitals stand on the baseline, one row below y, and rise less than the ascent.
  EXPECT_GE(top, 26 - font.GetAscent());
  EXPECT_LE(bottom, 26);
}

}  // namespace
}  // namespace Zestral::testing
