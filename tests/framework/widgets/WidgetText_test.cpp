// Coloured, centred and wrapped text, and digit strips.
#include <gtest/gtest.h>

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Widget.h"

namespace Zestral {
namespace {

// Every character 6 pixels wide; ascent 10 with 2 of padding, descent 4, line spacing 16.
class GridFont : public Font {
 public:
  // One DrawString call, so tests see each drawn piece with its position and colour.
  struct Run {
    std::string text;
    int x, y;
    Color color;
    bool operator==(const Run&) const = default;
  };
  GridFont() {
    mAscent = 10;
    mAscentPadding = 2;
    mHeight = 14;
    mLineSpacingOffset = 2;
  }
  int StringWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  void DrawString(Graphics*, int x, int y, const std::string& text, const Color& color,
                  const Rect&) override {
    runs.push_back({text, x, y, color});
  }
  Font* Duplicate() override { return new GridFont(*this); }
  std::vector<Run> runs;
};

std::ostream& operator<<(std::ostream& out, const GridFont::Run& r) {
  return out << "{\"" << r.text << "\" " << r.x << "," << r.y << " rgb " << r.color.mRed << ","
             << r.color.mGreen << "," << r.color.mBlue << "}";
}

const Color kWhite(255, 255, 255);
const Color kRed(255, 0, 0);

// Every test draws through g with the grid font and a white starting colour.
class WidgetText : public ::testing::Test {
 protected:
  WidgetText() {
    g.SetFont(&font);
    g.SetColor(kWhite);
  }
  GridFont font;
  Graphics g;
  Widget widget;
};

// Drawn at x 5 in a width of 30: "abc" is 18 wide, so centred is 5 + (30 - 18) / 2 = 11 and right
// is 5 + 30 - 18 = 17. Colour codes take no width, so "cd" starts at 5 + 12 = 17 and the centred
// two-colour line starts at 5 + (30 - 24) / 2 = 8. A code with nothing after it or with non-hex
// digits is drawn as text, e.g. 10 letters give 60.
TEST_F(WidgetText, ColoredTextRunsAndWidths) {
  struct Case {
    const char* text;
    int justification;
    std::vector<GridFont::Run> runs;
    int width;
  };
  const Case cases[] = {
      {"abc", -1, {{"abc", 5, 0, kWhite}}, 18},
      {"abc", 0, {{"abc", 11, 0, kWhite}}, 18},
      {"abc", 1, {{"abc", 17, 0, kWhite}}, 18},
      {"ab^FF0000xcd", -1, {{"ab", 5, 0, kWhite}, {"cd", 17, 0, kRed}}, 24},
      {"^ff8000xA", -1, {{"A", 5, 0, Color(255, 128, 0)}}, 6},
      {"a^^b", -1, {{"a^b", 5, 0, kWhite}}, 18},
      // Nothing follows the code: it is plain text.
      {"ab^FF0000x", -1, {{"ab^FF0000x", 5, 0, kWhite}}, 60},
      {"^GG0000xA", -1, {{"^GG0000xA", 5, 0, kWhite}}, 54},
      {"^FF0000xab^00FF00xcd", 0,
       {{"ab", 8, 0, kRed}, {"cd", 20, 0, Color(0, 255, 0)}}, 24},
      {"", -1, {}, 0},
  };
  for (const Case& c : cases) {
    font.runs.clear();
    // The colour is reset each case because the last code stays set on g.
    g.SetColor(kWhite);
    int width = widget.DrawColoredText(&g, c.text, 5, 0, 30, c.justification);
    EXPECT_EQ(width, c.width) << c.text;
    EXPECT_EQ(font.runs, c.runs) << c.text;
  }
}

TEST_F(WidgetText, TheLastColourStaysSetButMeasuringChangesNothing) {
  // With the last argument false the text is only measured: nothing is drawn and the colour stays
  // white.
  widget.DrawColoredText(&g, "^FF0000xab", 0, 0, 0, -1, false);
  EXPECT_EQ(g.GetColor(), kWhite);
  EXPECT_TRUE(font.runs.empty());
  widget.DrawColoredText(&g, "^FF0000xab", 0, 0, 0, -1);
  EXPECT_EQ(g.GetColor(), kRed);
}

// "abcd" is 24 wide, so it starts at (100 - 24) / 2 = 38; the shadow is drawn first, one right and
// two down.
TEST_F(WidgetText, CenteredLineWithShadow) {
  widget.mWidth = 100;
  widget.DrawCenteredLine(&g, 50, "abcd", kRed, Color(0, 0, 0));
  std::vector<GridFont::Run> expected = {{"abcd", 39, 52, Color(0, 0, 0)},
                                         {"abcd", 38, 50, kRed}};
  EXPECT_EQ(font.runs, expected);
}

// Text starts at y 100, so the first baseline is 100 + 10 - 2 = 108. Height is 8 for the first
// line, 16 per further line and the descent 4, e.g. 28 for two lines. Width 60 fits 10 letters:
// "aaa bbb ccc" breaks before ccc, a longer word is cut after 10, and a width below one letter
// still takes one letter a line.
TEST_F(WidgetText, WrappingBreaksLinesAndReportsTheHeightUsed) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"words wrap", "aaa bbb ccc", 60, {"aaa bbb", "ccc"}},
      {"spaces collapse", "  aaa    bbb  ", 60, {"aaa bbb"}},
      {"a long word is cut", "abcdefghijklmn x", 60, {"abcdefghij", "klmn x"}},
      {"newlines end lines, an empty one too", "a\n\nb", 60, {"a", "", "b"}},
      {"narrower than a letter", "abc", 3, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    font.runs.clear();
    int height = widget.DrawWrappedText(&g, Rect(0, 100, c.width, 0), c.text);
    std::vector<std::string> lines;
    std::vector<int> baselines;
    for (const auto& run : font.runs) {
      lines.push_back(run.text);
      baselines.push_back(run.y);
    }
    // Empty lines draw nothing but still take their line.
    std::vector<std::string> drawn;
    for (const auto& l : c.lines)
      if (!l.empty()) drawn.push_back(l);
    EXPECT_EQ(lines, drawn) << c.what;
    EXPECT_EQ(height, 8 + 16 * (static_cast<int>(c.lines.size()) - 1) + 4) << c.what;
    ASSERT_FALSE(baselines.empty());
    EXPECT_EQ(baselines.front(), 108) << c.what;
  }
}

// Width 40 holds 6 letters, so "redder" moves to the second line yet stays red; unlike
// DrawColoredText, g's colour is white again afterwards.
TEST_F(WidgetText, WrappedColourCarriesToTheNextLineAndIsRestoredAfter) {
  widget.DrawWrappedText(&g, Rect(0, 0, 40, 0), "^FF0000xred redder");
  ASSERT_EQ(font.runs.size(), 2u);
  EXPECT_EQ(font.runs[1].text, "redder");
  EXPECT_EQ(font.runs[1].color, kRed);
  EXPECT_EQ(g.GetColor(), kWhite);
}

TEST_F(WidgetText, EmptyTextTakesNoHeight) {
  EXPECT_EQ(widget.DrawWrappedText(&g, Rect(0, 0, 50, 0), ""), 0);
  EXPECT_EQ(widget.DrawWrappedText(&g, Rect(0, 0, 50, 0), "   "), 0);
}

TEST_F(WidgetText, WrappedTextHeightMeasuresWithTheSameFont) {
  EXPECT_EQ(widget.WrappedTextHeight(&g, 60, "aaa bbb ccc"), 8 + 16 + 4);
  EXPECT_EQ(g.GetColor(), kWhite);
}

// The last argument of 1 puts the digits of 305 4 pixels apart, at x 1, 5 and 9, each cell 3 wide:
// (1, 1) and (3, 2) lie in the 3 cell, (5, 1) in the opaque 0 cell, and x 12 is past the 5 cell
// and stays transparent. The negative number leaves (0, 0) untouched.
TEST(WidgetDigitStrip, EachDigitComesFromItsCell) {
  MemoryImage strip;
  strip.Create(30, 2);  // ten cells of 3 x 2, digit d filled with red d * 20
  for (int d = 0; d < 10; ++d)
    strip.FillRect(Rect(d * 3, 0, 3, 2), Color(d * 20, 0, 0), DRAWMODE_NORMAL);
  MemoryImage dest;
  dest.Create(20, 4);
  Graphics g(&dest);
  Widget w;
  w.DrawDigitStrip(&g, 305, 1, 1, &strip, 1);
  w.DrawDigitStrip(&g, -7, 0, 0, &strip, 0);  // negative: nothing
  const uint32_t* px = dest.GetBits();
  auto red = [&](int x, int y) { return static_cast<int>(px[y * 20 + x] & 0xFF); };
  EXPECT_NEAR(red(1, 1), 60, 1);
  EXPECT_NEAR(red(3, 2), 60, 1);
  EXPECT_EQ(red(5, 1), 0);
  EXPECT_EQ(px[1 * 20 + 5] >> 24, 255u);  // the zero cell was drawn
  EXPECT_NEAR(red(9, 1), 100, 1);
  EXPECT_EQ(px[1 * 20 + 12] >> 24, 0u);   // nothing past the last digit
  EXPECT_EQ(px[0], 0u);
}

}  // namespace
}  // namespace Zestral
