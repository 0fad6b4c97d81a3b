// The base widget's own behaviour: geometry, colours and flags.
#include <gtest/gtest.h>

#include <climits>

#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

namespace Zestral {
namespace {


// The rectangle (10, 20, 30, 40) covers x 10 to 39 and y 20 to 59; right starts at x 40 and only
// touches, while overlap shares the single pixel (39, 59).
TEST(Widget, RectanglesAreHalfOpenAndTouchingEdgesDoNotIntersect) {
  Widget w;
  w.Resize(10, 20, 30, 40);
  struct Case {
    int x, y;
    bool inside;
  };
  for (Case c : {Case{10, 20, true}, Case{39, 59, true}, Case{40, 20, false}, Case{10, 60, false},
                 Case{9, 20, false}}) {
    EXPECT_EQ(w.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  Widget right, below, overlap;
  right.Resize(40, 20, 5, 5);
  below.Resize(10, 60, 5, 5);
  overlap.Resize(39, 59, 5, 5);
  EXPECT_FALSE(w.Intersects(&right));
  EXPECT_FALSE(w.Intersects(&below));
  EXPECT_TRUE(w.Intersects(&overlap));
  EXPECT_FALSE(w.Intersects(nullptr));
}

// Insets apply as left, top, right, bottom: x 10 + 1, y 20 + 2, width 30 - 1 - 3 = 26, height 40 -
// 2 - 4 = 34.
TEST(Widget, InsetRectShrinksByEachInset) {
  Widget w;
  w.Resize(10, 20, 30, 40);
  w.mInsets = {1, 2, 3, 4};
  EXPECT_EQ(w.GetInsetRect(), Rect(11, 22, 26, 34));
}

// Index 3 grows the array to four, filling the gaps with opaque black; reading index 5 grows it to
// six.
TEST(Widget, GetColorGrowsTheArrayWithDefaultColours) {
  Widget w;
  w.SetColor(3, Color(1, 2, 3, 4));
  ASSERT_EQ(w.mColors.size(), 4u);
  EXPECT_EQ(w.mColors[0], Color(0, 0, 0, 255));
  EXPECT_EQ(w.mColors[3], Color(1, 2, 3, 4));
  EXPECT_EQ(w.GetColor(5), Color());
  EXPECT_EQ(w.mColors.size(), 6u);
}

// The earlier index 7 had made eight entries; SetColors leaves exactly the count passed, and
// three-component rows get alpha 255.
TEST(Widget, SetColorsReplacesTheWholeArray) {
  Widget w;
  w.SetColor(7, Color(9, 9, 9));
  const int rgb[][3] = {{1, 2, 3}, {4, 5, 6}};
  w.SetColors(rgb, 2);
  ASSERT_EQ(w.mColors.size(), 2u);
  EXPECT_EQ(w.mColors[1], Color(4, 5, 6, 255));
  const int rgba[][4] = {{1, 2, 3, 4}};
  w.SetColors(rgba, 1);
  ASSERT_EQ(w.mColors.size(), 1u);
  EXPECT_EQ(w.mColors[0], Color(1, 2, 3, 4));
}

// A negative index in SetColor changes nothing, while in GetColor it still grows the array to one
// entry.
TEST(Widget, NegativeColourIndexNeverWritesOutsideTheArray) {
  Widget w;
  w.SetColor(-1, Color(1, 1, 1));
  EXPECT_TRUE(w.mColors.empty());
  w.GetColor(-5);
  EXPECT_EQ(w.mColors.size(), 1u);
}

// The sign is not counted, and INT_MIN, whose magnitude does not fit in an int, still gives 10.
TEST(Widget, CountDigits) {
  struct Case {
    int n, digits;
  };
  for (Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{99999, 5}, Case{INT_MAX, 10},
                 Case{-5, 1}, Case{-123, 3}, Case{INT_MIN, 10}}) {
    Widget w;
    EXPECT_EQ(w.CountDigits(c.n), c.digits) << c.n;
  }
}

// Resizing or moving to the current rectangle leaves the widget clean; a move of one pixel marks
// it dirty.
TEST(Widget, ResizingToTheSameRectangleMarksNothing) {
  WidgetManager m(nullptr);
  Widget w;
  w.Resize(0, 0, 10, 10);
  m.AddWidget(&w);
  w.mDirty = false;
  w.Resize(0, 0, 10, 10);
  w.Move(0, 0);
  EXPECT_FALSE(w.mDirty);
  w.Move(1, 0);
  EXPECT_TRUE(w.mDirty);
}

TEST(Widget, MouseFlagsFollowTheEvents) {
  Widget w;
  w.MouseEnter();
  w.MouseDown(0, 0, 1);
  EXPECT_TRUE(w.mIsOver);
  EXPECT_TRUE(w.mIsDown);
  w.MouseUp(0, 0, 1);
  w.MouseLeave();
  EXPECT_FALSE(w.mIsOver);
  EXPECT_FALSE(w.mIsDown);
}

}  // namespace
}  // namespace Zestral
