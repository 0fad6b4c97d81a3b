/*
 * Tests Graphics, the drawing context, by pointing it at a RecordingImage that stores the
 * rectangles and blits it is handed instead of drawing pixels. Translation, clipping,
 * source-rectangle cuts, tinting and framed-box tiling can then be checked as plain numbers.
 * SizedImage supplies a sprite or frame that has a size and nothing else. Each test builds its own
 * destination and context, so no state passes between tests. The last test draws through a real
 * MemoryImage to check that the same offsets land on actual pixels.
 */
#include "framework/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/MemoryImage.h"

using namespace Zestral;

namespace {

// Records what a context hands to its destination.
class RecordingImage : public Image {
 public:
  RecordingImage(int w, int h) {
    mWidth = w;
    mHeight = h;
  }
  struct Blit {
    Image* src;
    int x, y;
    Rect srcRect;
    Color color;
  };
  void FillRect(const Rect& r, const Color&, DrawMode) override { fills.push_back(r); }
  void DrawRect(const Rect& r, const Color&, DrawMode) override { outlines.push_back(r); }
  void Blt(Image* src, int x, int y, const Rect& s, const Color& c, DrawMode) override {
    blits.push_back({src, x, y, s, c});
  }
  void StretchBlt(Image*, const Rect& d, const FRect& s, const Color&, DrawMode, bool) override {
    stretchDest.push_back(d);
    stretchSrc.push_back(s);
  }
  std::vector<Rect> fills, outlines, stretchDest;
  std::vector<FRect> stretchSrc;
  std::vector<Blit> blits;
};

class SizedImage : public Image {
 public:
  SizedImage(int w, int h) {
    mWidth = w;
    mHeight = h;
  }
};

TEST(GraphicsClip, ClipRectIntersectsAndNeverGrows) {
  RecordingImage dest(100, 80);
  Graphics g(&dest);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 100, 80));
  g.Translate(10, 5);
  // With the translation (10, 5) the clip becomes (-10, 5, 50, 500) on screen, and intersecting it
  // with the current clip (0, 0, 100, 80) gives (0, 5, 40, 75).
  g.ClipRect(-20, 0, 50, 500);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 5, 40, 75));
  g.ClipRect(-100, -100, 1000, 1000);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 5, 40, 75));
  g.ClipRect(500, 500, 10, 10);
  // A clip that shares nothing with the current one collapses to the empty rectangle at the
  // origin.
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 0, 0));
}

TEST(GraphicsClip, NothingIsDrawnAfterClippingAway) {
  RecordingImage dest(100, 80);
  SizedImage sprite(10, 10);
  Graphics g(&dest);
  g.ClipRect(200, 200, 5, 5);
  g.FillRect(0, 0, 100, 80);
  g.DrawRect(0, 0, 10, 10);
  g.DrawImage(&sprite, 0, 0);
  g.DrawImage(&sprite, Rect(0, 0, 50, 50), Rect(0, 0, 10, 10));
  for (const Rect& r : dest.fills) EXPECT_TRUE(r.mWidth == 0 || r.mHeight == 0);
  EXPECT_TRUE(dest.outlines.empty());
  EXPECT_TRUE(dest.blits.empty());
  EXPECT_TRUE(dest.stretchDest.empty());
}

TEST(GraphicsFill, TranslatedAndClipped) {
  RecordingImage dest(100, 80);
  Graphics g(&dest);
  g.Translate(10, 20);
  // Translated to (-5, 70, 30, 30), then cut by the destination's bounds: x runs from 0 to 25 and
  // y from 70 to 80.
  g.FillRect(-15, 50, 30, 30);
  ASSERT_EQ(dest.fills.size(), 1u);
  EXPECT_EQ(dest.fills[0], Rect(0, 70, 25, 10));
}

TEST(GraphicsFill, AlphaZeroDrawsNothingInEitherMode) {
  for (DrawMode mode : {DRAWMODE_NORMAL, DRAWMODE_ADDITIVE}) {
    RecordingImage dest(10, 10);
    Graphics g(&dest);
    g.SetColor(Color(255, 255, 255, 0));
    g.SetDrawMode(mode);
    g.FillRect(0, 0, 5, 5);
    g.DrawRect(0, 0, 5, 5);
    EXPECT_TRUE(dest.fills.empty());
    EXPECT_TRUE(dest.outlines.empty());
  }
}

TEST(GraphicsDrawRect, WhollyInsideGoesToTheImagesOutline) {
  RecordingImage dest(20, 20);
  Graphics g(&dest);
  g.Translate(2, 3);
  g.DrawRect(0, 0, 17, 16);  // covers up to (19, 19), the last pixel inside
  ASSERT_EQ(dest.outlines.size(), 1u);
  EXPECT_EQ(dest.outlines[0], Rect(2, 3, 17, 16));
}

TEST(GraphicsDrawRect, TouchingTheEdgeDrawsFourClippedFills) {
  RecordingImage dest(20, 20);
  Graphics g(&dest);
  g.DrawRect(10, 10, 10, 10);  // right column and bottom row at 20 lie outside
  // Outline pieces come top, bottom, left, right; the bottom row at y = 20 and the right column at
  // x = 20 are clipped to zero size but still passed on, and the sides start one row down to skip
  // the corners.
  std::vector<Rect> expected = {Rect(10, 10, 10, 1), Rect(10, 20, 10, 0), Rect(10, 11, 1, 9),
                                Rect(20, 11, 0, 9)};
  EXPECT_TRUE(dest.outlines.empty());
  EXPECT_EQ(dest.fills, expected);
}

TEST(GraphicsDrawImage, PartlyLeftOfTheClipTakesTheMatchingSourcePart) {
  RecordingImage dest(100, 100);
  SizedImage sprite(30, 20);
  Graphics g(&dest);
  g.Translate(5, 0);
  g.ClipRect(10, 10, 50, 50);  // clip (15, 10, 50, 50)
  g.DrawImage(&sprite, 0, 5);
  ASSERT_EQ(dest.blits.size(), 1u);
  EXPECT_EQ(dest.blits[0].x, 15);
  EXPECT_EQ(dest.blits[0].y, 10);
  // The sprite's screen origin (5, 5) lies 10 pixels left of and 5 above the clip, so that much is
  // cut from the source, leaving 20 x 15.
  EXPECT_EQ(dest.blits[0].srcRect, Rect(10, 5, 20, 15));
}

TEST(GraphicsDrawImage, SourceRectanglesOutsideTheImageDrawNothing) {
  // Each rectangle overruns one edge of the 30 x 20 sprite: 25 + 6 = 31, 16 + 5 = 21, or a
  // negative origin.
  Rect bad[] = {Rect(25, 0, 6, 5), Rect(0, 16, 5, 5), Rect(-1, 0, 5, 5), Rect(0, -2, 5, 5)};
  for (const Rect& r : bad) {
    RecordingImage dest(100, 100);
    SizedImage sprite(30, 20);
    Graphics g(&dest);
    g.DrawImage(&sprite, 0, 0, r);
    EXPECT_TRUE(dest.blits.empty()) << r.mX << "," << r.mY;
  }
  RecordingImage dest(100, 100);
  SizedImage sprite(30, 20);
  Graphics g(&dest);
  g.DrawImage(&sprite, 0, 0, Rect(24, 15, 6, 5));  // touching the corner is fine
  EXPECT_EQ(dest.blits.size(), 1u);
}

TEST(GraphicsDrawImage, TintIsTheColourOnlyWhenColorizing) {
  RecordingImage dest(10, 10);
  SizedImage sprite(2, 2);
  Graphics g(&dest);
  g.SetColor(Color(1, 2, 3, 4));
  g.DrawImage(&sprite, 0, 0);
  g.SetColorizeImages(true);
  g.DrawImage(&sprite, 0, 0);
  ASSERT_EQ(dest.blits.size(), 2u);
  EXPECT_EQ(dest.blits[0].color, Color::White);
  EXPECT_EQ(dest.blits[1].color, Color(1, 2, 3, 4));
}

TEST(GraphicsStretch, TranslationDoesNotChangeTheSourceRegion) {
  SizedImage sprite(40, 40);
  RecordingImage plain(200, 200), moved(200, 200);
  Graphics a(&plain);
  a.ClipRect(30, 30, 100, 100);
  // Drawing a 40 x 20 source into 80 x 40 doubles both axes; the clip cuts 20 columns and 10 rows,
  // which halve to the source offset (10, 5), and the kept 60 x 30 halves to 30 x 15.
  a.DrawImage(&sprite, Rect(10, 20, 80, 40), Rect(0, 0, 40, 20));
  Graphics b(&moved);
  b.Translate(7, 9);
  b.ClipRect(23, 21, 100, 100);  // the same clip in screen terms
  b.DrawImage(&sprite, Rect(3, 11, 80, 40), Rect(0, 0, 40, 20));
  ASSERT_EQ(plain.stretchSrc.size(), 1u);
  ASSERT_EQ(moved.stretchSrc.size(), 1u);
  EXPECT_EQ(plain.stretchDest[0], Rect(30, 30, 60, 30));
  EXPECT_EQ(moved.stretchDest[0], plain.stretchDest[0]);
  const FRect& s = moved.stretchSrc[0];
  EXPECT_DOUBLE_EQ(s.mX, 10);  // 20 pixels clipped at half scale
  EXPECT_DOUBLE_EQ(s.mY, 5);
  EXPECT_DOUBLE_EQ(s.mWidth, 30);
  EXPECT_DOUBLE_EQ(s.mHeight, 15);
  EXPECT_DOUBLE_EQ(plain.stretchSrc[0].mX, s.mX);
  EXPECT_DOUBLE_EQ(plain.stretchSrc[0].mY, s.mY);
}

// Counts the tiles of a framed box by the source cell each blit takes.
int CountCells(const RecordingImage& dest, int cellX, int cellY, int cell) {
  int n = 0;
  for (const auto& b : dest.blits)
    if (b.srcRect.mX / cell == cellX && b.srcRect.mY / cell == cellY) ++n;
  return n;
}

TEST(GraphicsFramedBox, TilesFillBetweenTheCorners) {
  // top and side count edge tiles along each axis, and lastTopWidth is the width of the last
  // top-edge blit found; for 55 x 42 the inner span is 35 wide and 22 high, giving tiles of 10,
  // 10, 10, 5 across and 10, 10, 2 down.
  struct Case { int w, h, top, side, lastTopWidth; } cases[] = {
      {30, 30, 1, 1, 10},   // exactly three cells: one tile each
      {31, 30, 2, 1, 1},    // one pixel wider: a second tile cut to one pixel
      {55, 42, 4, 3, 5},
      {20, 20, 0, 0, 0},    // two cells: corners only
  };
  for (auto c : cases) {
    SizedImage frame(30, 30);
    RecordingImage dest(200, 200);
    Graphics g(&dest);
    g.DrawFramedBox(Rect(5, 5, c.w, c.h), &frame);
    SCOPED_TRACE(c.w);
    for (int corner : {0, 2}) {
      EXPECT_EQ(CountCells(dest, corner, 0, 10), 1);
      EXPECT_EQ(CountCells(dest, corner, 2, 10), 1);
    }
    EXPECT_EQ(CountCells(dest, 1, 0, 10), c.top);
    EXPECT_EQ(CountCells(dest, 1, 2, 10), c.top);
    EXPECT_EQ(CountCells(dest, 0, 1, 10), c.side);
    EXPECT_EQ(CountCells(dest, 1, 1, 10), c.top * c.side);
    int lastTop = 0;
    for (const auto& b : dest.blits)
      if (b.srcRect.mY == 0 && b.srcRect.mX >= 10 && b.srcRect.mX < 20) lastTop = b.srcRect.mWidth;
    EXPECT_EQ(lastTop, c.lastTopWidth);
  }
}

TEST(GraphicsCopies, AreIndependent) {
  RecordingImage dest(50, 50);
  Graphics g(&dest);
  g.SetColor(Color(1, 2, 3));
  // Create returns a new context owned by the caller; the changes below must not reach g.
  std::unique_ptr<Graphics> copy(g.Create());
  copy->Translate(5, 5);
  copy->ClipRect(0, 0, 10, 10);
  copy->SetColor(Color(9, 9, 9));
  EXPECT_EQ(g.GetTransX(), 0);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 50, 50));
  EXPECT_EQ(g.GetColor(), Color(1, 2, 3));
  // The copy's clip is stored after translation, so (0, 0, 10, 10) becomes (5, 5, 10, 10).
  EXPECT_EQ(copy->GetClipRect(), Rect(5, 5, 10, 10));
  std::unique_ptr<Graphics> fromImage(dest.GetGraphics());
  EXPECT_EQ(fromImage->GetDestImage(), &dest);
}

TEST(GraphicsNoImage, AcceptsEveryCallAndDrawsNothing) {
  Graphics g;
  SizedImage sprite(9, 9);
  g.FillRect(0, 0, 10, 10);
  g.DrawRect(0, 0, 10, 10);
  g.DrawImage(&sprite, 0, 0);
  g.DrawImage(&sprite, 1, 1, Rect(0, 0, 3, 3));
  g.DrawImage(&sprite, Rect(0, 0, 30, 30), Rect(0, 0, 9, 9));
  g.DrawFramedBox(Rect(0, 0, 40, 40), &sprite);
  g.DrawString("text", 0, 0);
  EXPECT_EQ(g.StringWidth("text"), 0);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 0, 0));
}

TEST(GraphicsOnMemoryImage, FillAndImageLandWhereExpected) {
  MemoryImage screen, sprite;
  screen.Create(8, 8);
  screen.FillRect(Rect(0, 0, 8, 8), Color::Black, DRAWMODE_NORMAL);
  screen.CommitPixels();
  std::vector<uint32_t> px(4, 0xFF00FF00);
  sprite.SetBits(px.data(), 2, 2);
  Graphics g(&screen);
  g.Translate(6, 6);
  // Translation (6, 6) plus (1, 1) puts the sprite at (7, 7), so of the 8 x 8 screen only pixel
  // (7, 7) is covered and (6, 6) stays black.
  g.DrawImage(&sprite, 1, 1);  // only the top-left pixel of the sprite is inside
  EXPECT_EQ(screen.GetBits()[7 * 8 + 7], 0xFF00FF00u);
  EXPECT_EQ(screen.GetBits()[6 * 8 + 6], 0xFF000000u);
  EXPECT_TRUE(screen.GuardIntact());
}

}  // namespace
