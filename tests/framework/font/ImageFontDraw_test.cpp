/*
 * Drives ImageFont over descriptors loaded by LoadText and records each blit on a RecordingImage,
 * so positions, source rectangles, colours and draw modes can be compared exactly. Every font
 * starts from kMainLayer, and each test appends commands for offsets, kerning, layer orders,
 * colours, point sizes or tags. The traced positions show how the ascent, widths and scaling
 * combine. Other tests cover measuring, the shared FontData of duplicates, the render command pool
 * limit, and drawing through Graphics or into a real MemoryImage.
 */
#include <gtest/gtest.h>

#include "framework/font/ImageFont.h"
#include "framework/font/RenderCommandQueue.h"
#include "framework/graphics/Graphics.h"
#include "tests/framework/font/FontTestSupport.h"

namespace Zestral {
namespace {

using FontTest::LoadText;
using FontTest::RecordingImage;
using FontTest::TestHost;

// Glyphs A, B and C stand side by side in a 12 x 8 image, 4 pixels apart, 5, 6 and 7 wide.
const char* const kMainLayer =
    "CreateLayer Main;"
    "LayerSetImage Main glyphs.png;"
    "LayerSetImageMap Main ('A' 'B' 'C') ((0 0 4 8) (4 0 4 8) (8 0 4 8));"
    "LayerSetCharWidths Main ('A' 'B' 'C') (5 6 7);"
    "LayerSetAscent Main 6;";

// The host answers both image names with opaque images of the glyph sheet's size, so any layer
// naming either one loads.
class ImageFontDraw : public ::testing::Test {
 protected:
  ImageFontDraw() {
    mHost.mImages["fonts/glyphs.png"] = {12, 8, 0xFFFFFFFF};
    mHost.mImages["fonts/outline.png"] = {12, 8, 0xFF000000};
  }

  std::unique_ptr<ImageFont> MakeFont(const std::string& extra) {
    auto data = LoadText(&mHost, kMainLayer + extra);
    // On failure, the first host message is printed so the broken command is visible.
    EXPECT_TRUE(data->mInitialized) << (mHost.mMessages.empty() ? "" : mHost.mMessages[0]);
    // The ImageFont takes the released FontData pointer.
    return std::make_unique<ImageFont>(data.release());
  }

  std::vector<RecordingImage::BltCall> Draw(ImageFont& font, const std::string& text, int x = 10,
                                            int y = 20, const Color& color = Color::White) {
    // 32768 pixels wide, so long strings in the pool test are not clipped away before they are
    // recorded.
    RecordingImage target(1 << 15, 100);
    Graphics g(&target);
    font.DrawString(&g, x, y, text, color, g.GetClipRect());
    return target.mCalls;
  }

  // Positions of the blits as (x, y) pairs.
  static std::vector<std::pair<int, int>> PlacesOf(
      const std::vector<RecordingImage::BltCall>& calls) {
    std::vector<std::pair<int, int>> places;
    for (const auto& call : calls) places.emplace_back(call.mX, call.mY);
    return places;
  }

  TestHost mHost;
};

using Places = std::vector<std::pair<int, int>>;

// Drawing at (10, 20) with ascent 6 puts glyph tops at y = 14. A is at x = 10, B at 10 + 5 = 15
// and C at 15 + 6 = 21, for a width of 5 + 6 + 7 = 18.
TEST_F(ImageFontDraw, GlyphsStandOnTheBaselineAndAdvanceByTheirWidths) {
  auto font = MakeFont("");
  auto calls = Draw(*font, "ABC");
  EXPECT_EQ(PlacesOf(calls), (Places{{10, 14}, {15, 14}, {21, 14}}));
  EXPECT_EQ(calls[1].mSrcRect, Rect(4, 0, 4, 8));
  EXPECT_EQ(font->StringWidth("ABC"), 18);
  EXPECT_EQ(font->StringWidth(""), 0);
  EXPECT_EQ(font->CharWidth('B'), 6);
  EXPECT_TRUE(Draw(*font, "").empty());
}

TEST_F(ImageFontDraw, WidthsOffsetsKerningAndSpacing) {
  struct Case {
    const char* mName;
    const char* mExtra;
    const char* mText;
    Places mPlaces;
    int mWidth;
  };
  // Traces: a kern is added only between a pair and never after the last character. For ABA with
  // AB -2, B lands at 10 + 5 - 2 = 13, the next A at 19, and the width is 14. Spacing 1 on ABC
  // gives 10, 16, 23 and a width of 20. A character offset moves only its own glyph (B at 15 + 3,
  // 14 - 1), not the width. The unmapped x draws nothing and adds nothing.
  const Case cases[] = {
      {"layer offset", "LayerSetOffset Main (1 2);", "AB", {{11, 16}, {16, 16}}, 11},
      {"char offset", "LayerSetCharOffsets Main ('B') ((3 -1));", "AB", {{10, 14}, {18, 13}}, 11},
      {"kerning",
       "LayerSetKerningPairs Main ('AB') (-2);",
       "ABA",
       {{10, 14}, {13, 14}, {19, 14}},
       14},
      {"kern only before its pair",
       "LayerSetKerningPairs Main ('AB') (-2);",
       "BA",
       {{10, 14}, {16, 14}},
       11},
      {"last char has no kern",
       "LayerSetKerningPairs Main ('AA') (4);",
       "AA",
       {{10, 14}, {19, 14}},
       14},
      {"spacing not after the last",
       "LayerSetSpacing Main 1;",
       "ABC",
       {{10, 14}, {16, 14}, {23, 14}},
       20},
      {"kern follows the mapped char",
       "SetCharMap ('a' 'b') ('A' 'B'); LayerSetKerningPairs Main ('AB') (-2);",
       "ab",
       {{10, 14}, {13, 14}},
       9},
      {"char without a glyph", "", "AxB", {{10, 14}, {15, 14}}, 11},
  };
  for (const Case& c : cases) {
    auto font = MakeFont(c.mExtra);
    EXPECT_EQ(PlacesOf(Draw(*font, c.mText)), c.mPlaces) << c.mName;
    EXPECT_EQ(font->StringWidth(c.mText), c.mWidth) << c.mName;
  }
}

// Outline has order -1, so all its glyphs are drawn before any of Main's. Outline sets no ascent,
// so its glyphs stay at y = 20 while Main's sit at 14.
TEST_F(ImageFontDraw, LowerOrdersDrawFirstOverTheWholeString) {
  auto font = MakeFont(
      "CreateLayer Outline; LayerSetImage Outline outline.png;"
      "LayerSetImageMap Outline ('A' 'B') ((0 0 4 8) (4 0 4 8));"
      "LayerSetCharWidths Outline ('A' 'B') (5 6);"
      "LayerSetBaseOrder Outline -1;");
  // Layer names are looked up in upper case.
  Image* outline = font->mFontData->mFontLayerMap.at("OUTLINE")->mImage;
  Image* main = font->mFontData->mFontLayerMap.at("MAIN")->mImage;
  auto calls = Draw(*font, "AB");
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ((std::vector<Image*>{calls[0].mSrc, calls[1].mSrc, calls[2].mSrc, calls[3].mSrc}),
            (std::vector<Image*>{outline, outline, main, main}));
  EXPECT_EQ(PlacesOf(calls), (Places{{10, 20}, {15, 20}, {10, 14}, {15, 14}}));

  // A character's own order moves it within the layers, and orders clamp to 0..255.
  auto ordered = MakeFont("LayerSetCharOrders Main ('A' 'C') (1 -1000);");
  // With these orders, the blits come out C, then B, then A, although the string runs A, B, C.
  EXPECT_EQ(PlacesOf(Draw(*ordered, "ABC")), (Places{{21, 14}, {15, 14}, {10, 14}}));
}

TEST_F(ImageFontDraw, LayerColoursTintTheTextAndSaturate) {
  struct Case {
    const char* mExtra;
    Color mText;
    Color mExpected;
  };
  // Unmodified, the text colour passes straight through. Added components saturate at 255: 100
  // plus the red add of 0.8 gives 255. The blue add of 0.5 turns 127 into 254. A multiplier of 0.5
  // turns 200 into 99, and a multiplier of 4 saturates.
  const Case cases[] = {
      {"", Color(10, 20, 30, 40), Color(10, 20, 30, 40)},
      {"LayerSetColorAdd Main (1 0 0 0);", Color::Black, Color(255, 0, 0, 255)},
      {"LayerSetColorAdd Main (0.8 0 0 0);", Color(100, 0, 0, 255), Color(255, 0, 0, 255)},
      {"LayerSetColorAdd Main (0 0 0.5 0);", Color(0, 0, 127, 255), Color(0, 0, 254, 255)},
      {"LayerSetColorMult Main (0.5 1 0 1);", Color(200, 200, 200, 255), Color(99, 200, 0, 255)},
      {"LayerSetColorMult Main (4 0 0 1);", Color(100, 0, 0, 255), Color(255, 0, 0, 255)},
  };
  for (const Case& c : cases) {
    auto font = MakeFont(c.mExtra);
    auto calls = Draw(*font, "A", 10, 20, c.mText);
    ASSERT_EQ(calls.size(), 1u) << c.mExtra;
    EXPECT_EQ(calls[0].mColor, c.mExpected) << c.mExtra;
  }
}

TEST_F(ImageFontDraw, DrawModesAndTheContextAreRestored) {
  // Glow copies Main, uses draw mode 1 and order 1, so it is blitted after Main with the additive
  // mode.
  auto font =
      MakeFont("CreateLayerFrom Glow Main; LayerSetDrawMode Glow 1; LayerSetBaseOrder Glow 1;");
  RecordingImage target;
  Graphics g(&target);
  g.SetColor(Color(1, 2, 3, 4));
  g.SetDrawMode(DRAWMODE_NORMAL);
  font->DrawString(&g, 0, 0, "A", Color::White, g.GetClipRect());
  ASSERT_EQ(target.mCalls.size(), 2u);
  EXPECT_EQ(target.mCalls[0].mDrawMode, DRAWMODE_NORMAL);
  EXPECT_EQ(target.mCalls[1].mDrawMode, DRAWMODE_ADDITIVE);
  // After the call the context's mode, colour and colorize flag are the same as before.
  EXPECT_EQ(g.GetDrawMode(), DRAWMODE_NORMAL);
  EXPECT_EQ(g.GetColor(), Color(1, 2, 3, 4));
  EXPECT_FALSE(g.GetColorizeImages());

  g.SetDrawMode(DRAWMODE_ADDITIVE);  // a layer without a mode of its own uses the context's
  target.mCalls.clear();
  font->DrawString(&g, 0, 0, "A", Color::White, g.GetClipRect());
  EXPECT_EQ(target.mCalls[0].mDrawMode, DRAWMODE_ADDITIVE);
}

TEST_F(ImageFontDraw, MetricsComeFromTheActiveLayers) {
  auto font = MakeFont(
      "LayerSetAscentPadding Main 3; LayerSetLineSpacingOffset Main 1;"
      "CreateLayer Tall; LayerSetAscent Tall 9; LayerSetAscentPadding Tall 1;"
      "LayerSetLineSpacingOffset Tall -4; LayerSetImage Tall glyphs.png;"
      "LayerSetImageMap Tall ('A') ((0 0 2 5));");
  // The ascent is Tall's 9. The height is Main's tallest rectangle, 8. The padding comes out as 1
  // of 3 and 1, and the offset as 1 of 1 and -4. The line spacing of 9 equals 8 + 1, and the
  // descent of -1 equals 8 - 9.
  EXPECT_EQ(font->GetAscent(), 9);
  EXPECT_EQ(font->GetHeight(), 8);  // Main's tallest rectangle
  EXPECT_EQ(font->GetAscentPadding(), 1);
  EXPECT_EQ(font->GetLineSpacingOffset(), 1);
  EXPECT_EQ(font->GetLineSpacing(), 9);
  EXPECT_EQ(font->GetDescent(), -1);
}

TEST_F(ImageFontDraw, PointSizeRangesAndTagsChooseLayers) {
  auto font = MakeFont(
      "CreateLayerFrom Bold Main; LayerRequireTags Bold ('Bold'); LayerSetCharWidths Bold ('A') "
      "(9);"
      "LayerPointRange Main 5 15; LayerExcludeTags Main ('bold'); SetDefaultPointSize 10;");
  // At size 10, Main's range of 5..15 includes it and no tag is set, so A measures 5.
  EXPECT_EQ(font->GetPointSize(), 10);
  EXPECT_EQ(font->StringWidth("A"), 5);
  font->SetPointSize(16);
  // Size 16 is outside Main's range and the Bold layer needs a tag, so no layer is active.
  EXPECT_EQ(font->StringWidth("A"), 0);
  font->SetPointSize(15);
  EXPECT_EQ(font->StringWidth("A"), 5);

  // Tags are compared without case and stored upper-cased. Adding BOLD again returns false because
  // the tag is already present.
  EXPECT_TRUE(font->AddTag("bold"));
  EXPECT_FALSE(font->AddTag("BOLD"));
  EXPECT_EQ(font->mTagVector, std::vector<std::string>{"BOLD"});
  EXPECT_TRUE(font->HasTag("Bold"));
  // With the tag, Main is excluded and Bold, whose A is 9 wide, takes over.
  EXPECT_EQ(font->StringWidth("A"), 9);
  EXPECT_TRUE(font->RemoveTag("bOLD"));
  EXPECT_FALSE(font->RemoveTag("bold"));
  EXPECT_EQ(font->StringWidth("A"), 5);
}

// Main is drawn for size 10, and the font is set to 20, so everything doubles. Each 4 x 8 glyph
// rectangle becomes 8 x 16 in a new 24 x 16 image that the active layer owns.
TEST_F(ImageFontDraw, LayersWithAPointSizeAreScaledOnce) {
  auto font =
      MakeFont("LayerSetPointSize Main 10; LayerSetOffset Main (1 0); SetDefaultPointSize 20;");
  ASSERT_EQ(font->mActiveLayerList.size(), 1u);
  const ActiveFontLayer& active = font->mActiveLayerList[0];
  ASSERT_TRUE(active.mOwnsImage);
  EXPECT_EQ(active.mScaledCharImageRects[uint8_t('A')], Rect(0, 0, 8, 16));
  EXPECT_EQ(active.mScaledCharImageRects[uint8_t('B')], Rect(8, 0, 8, 16));
  EXPECT_EQ(active.mImage->GetWidth(), 24);
  EXPECT_EQ(active.mImage->GetHeight(), 16);
  auto* scaled = static_cast<MemoryImage*>(active.mImage);
  // The last pixel of the copy lies inside glyph C, so an opaque alpha shows that the glyphs were
  // drawn into it.
  EXPECT_GT(scaled->GetBits()[16 * 24 - 1] >> 24, 200u) << "the glyphs were drawn into the copy";

  // Positions scale with trunc((offset) * 20 / 10); the ascent of 6 lifts the glyph by 12.
  auto calls = Draw(*font, "AB");
  // A lands at x = 10 + 2 and y = 20 - 12; B is 5 * 2 = 10 further right. The width is 10 + 12 =
  // 22.
  EXPECT_EQ(PlacesOf(calls), (Places{{12, 8}, {22, 8}}));
  EXPECT_EQ(calls[0].mSrc, active.mImage);
  EXPECT_EQ(font->StringWidth("AB"), 22);
  Image* before = active.mImage;
  Draw(*font, "ABC");
  // A second draw reuses the same scaled image.
  EXPECT_EQ(font->mActiveLayerList[0].mImage, before) << "not rebuilt per draw";

  font->SetPointSize(15);  // 4 * 15 / 10 = 6, 5 * 15 / 10 = 7
  EXPECT_EQ(font->StringWidth("A"), 7);
  EXPECT_EQ(font->mActiveLayerList[0].mScaledCharImageRects[uint8_t('B')], Rect(6, 0, 6, 12));
}

TEST_F(ImageFontDraw, AScaleTooLargeToDrawStillMeasures) {
  // A scale of 1000 would need a 12000 x 8000 image. No image is made, but widths still scale: (5
  // + 6) * 1000 = 11000.
  auto font = MakeFont("LayerSetPointSize Main 1; SetDefaultPointSize 1000;");
  EXPECT_EQ(font->StringWidth("AB"), 11000);
  EXPECT_EQ(font->mActiveLayerList[0].mImage->GetWidth(), 0);
  EXPECT_TRUE(Draw(*font, "AB").empty());
}

TEST_F(ImageFontDraw, ScaledLayersShareOneBudgetOfPixels) {
  // Each layer scaled 150 times is 1800 x 1200, more than half the budget: the second layer
  // measures but has no image to draw from.
  auto font = MakeFont("LayerSetPointSize Main 1; CreateLayerFrom Second Main;"
                       "SetDefaultPointSize 150;");
  ASSERT_EQ(font->mActiveLayerList.size(), 2u);
  // 12 * 150 = 1800 by 8 * 150 = 1200. The second layer finds too little budget left and gets an
  // empty image, so only the first layer's two glyphs are drawn, while the width is 11 * 150 =
  // 1650.
  EXPECT_EQ(font->mActiveLayerList[0].mImage->GetWidth(), 1800);
  EXPECT_EQ(font->mActiveLayerList[1].mImage->GetWidth(), 0);
  EXPECT_EQ(font->StringWidth("AB"), 1650);
  EXPECT_EQ(Draw(*font, "AB").size(), 2u);
}

TEST_F(ImageFontDraw, TheCommandPoolBoundsDrawingAndMeasuring) {
  auto font = MakeFont("CreateLayerFrom Second Main;");
  std::string text(3000, 'A');
  // Two layers times 3000 characters would need 6000 commands, but only kPoolSize blits are
  // recorded.
  auto calls = Draw(*font, text);
  EXPECT_EQ(calls.size(), size_t(RenderCommandQueue::kPoolSize));
  // The pool fills at kPoolSize commands, two per character, so measuring counts kPoolSize / 2
  // glyphs of width 5.
  EXPECT_EQ(font->StringWidth(text), RenderCommandQueue::kPoolSize / 2 * 5);
  EXPECT_EQ(font->StringWidth("AB"), 11) << "the pool is emptied for every call";
}

TEST_F(ImageFontDraw, GlyphRectanglesAndWidthComeBackFromFullDraws) {
  auto font = MakeFont("LayerSetCharOffsets Main ('B') ((1 1));");
  RecordingImage target;
  Graphics g(&target);
  std::vector<Rect> rects{Rect(9, 9, 9, 9)};
  int width = -1;
  // The rectangle list is replaced, not appended to. A is at (0, 10 - 6), and B at (5 + 1, 4 + 1)
  // because of its offset.
  font->DrawStringFull(&g, 0, 10, "AB", Color::White, g.GetClipRect(), &rects, &width);
  EXPECT_EQ(rects, (std::vector<Rect>{Rect(0, 4, 4, 8), Rect(6, 5, 4, 8)}));
  EXPECT_EQ(width, 11);
}

TEST_F(ImageFontDraw, DuplicatesShareTheFontData) {
  auto font = MakeFont("LayerSetPointSize Main 10; SetDefaultPointSize 20;");
  font->AddTag("x");
  std::unique_ptr<Font> copy(font->Duplicate());
  auto* image = static_cast<ImageFont*>(copy.get());
  // The copy points at the same FontData, whose reference count rises to 2, and it keeps the
  // original's tags.
  EXPECT_EQ(image->mFontData, font->mFontData);
  EXPECT_EQ(font->mFontData->mRefCount, 2);
  EXPECT_TRUE(image->HasTag("X"));
  EXPECT_NE(image->mActiveLayerList[0].mImage, font->mActiveLayerList[0].mImage)
      << "scaled images are copied";
  EXPECT_EQ(image->mActiveLayerList[0].mImage->GetWidth(), 24);
  // After the original is destroyed, the copy still measures on the shared data.
  font.reset();
  EXPECT_EQ(copy->StringWidth("AB"), 22);
  EXPECT_EQ(copy->GetHeight(), 8);
}

TEST_F(ImageFontDraw, AFontWhoseDescriptorFailedDrawsNothing) {
  // Frobnicate is not a known command, so the load fails and the font measures and draws nothing.
  auto data = LoadText(&mHost, "CreateLayer Main; Frobnicate;");
  ImageFont font(data.release());
  EXPECT_EQ(font.StringWidth("A"), 0);
  EXPECT_EQ(font.GetHeight(), 0);
  EXPECT_TRUE(Draw(font, "A").empty());
}

TEST_F(ImageFontDraw, GraphicsDrawsStringsThroughItsFont) {
  auto font = MakeFont("");
  RecordingImage target;
  Graphics g(&target);
  // The translation moves the glyph to x = 15. The baseline at 25 minus ascent 6 gives y = 19.
  g.Translate(5, 5);
  g.SetFont(font.get());
  g.DrawString("A", 10, 20);
  ASSERT_EQ(target.mCalls.size(), 1u);
  EXPECT_EQ(target.mCalls[0].mX, 15);
  EXPECT_EQ(target.mCalls[0].mY, 19);
  EXPECT_EQ(g.StringWidth("AB"), 11);
}

TEST_F(ImageFontDraw, GlyphsLandInAMemoryImage) {
  auto font = MakeFont("");
  MemoryImage target;
  target.Create(20, 10);
  Graphics g(&target);
  // Glyph A covers x 2..5 and rows 0..7. Pixel (3, 3) lies inside it and (8, 3) lies outside, so
  // the outside pixel keeps its zero alpha.
  font->DrawString(&g, 2, 6, "A", Color(255, 0, 0, 255), g.GetClipRect());
  uint32_t* bits = target.GetBits();
  Color inside(bits[3 * 20 + 3]), outside(bits[3 * 20 + 8]);
  EXPECT_GT(inside.mRed, 200);
  EXPECT_LT(inside.mGreen, 30);
  EXPECT_EQ(outside.mAlpha, 0);
}

// The sanitizer builds check that no arithmetic here overflows.
TEST_F(ImageFontDraw, ExtremeValuesNeitherOverflowNorCrash) {
  // Offsets, widths, spacing, ascent and order are set to the int limits, and the scaled copy asks
  // for an enormous point size. The test passes by running to the end.
  auto font = MakeFont(
      "LayerSetOffset Main (2147483647 -2147483648); LayerSetCharWidths Main ('A' 'B') (2147483647 "
      "-2147483648);"
      "LayerSetKerningPairs Main ('AA') (127); LayerSetSpacing Main 2147483647;"
      "LayerSetAscent Main -2147483648; LayerSetBaseOrder Main 2147483647;"
      "CreateLayerFrom Big Main; LayerSetPointSize Big 1; SetDefaultPointSize 2147483647;");
  std::string text = "AAAABBBBAB";
  font->StringWidth(text);
  Draw(*font, text, 2147483647, -2147483647);
  // A negative point size is also measured without failing.
  font->SetPointSize(-2147483647);
  font->StringWidth(text);
}

}  // namespace
}  // namespace Zestral
