/*
 * Integer and floating-point rectangles, horizontal spans and insets, with the half-open geometry
 * used for clipping: a rectangle covers columns [mX, mX + mWidth) and rows [mY, mY + mHeight), and
 * Intersection, Union, Contains and Intersects all follow that rule.
 */
#pragma once
#include <cstdint>

namespace Zestral {

struct Rect {
  int32_t mX = 0, mY = 0, mWidth = 0, mHeight = 0;
  constexpr Rect() = default;
  constexpr Rect(int x, int y, int w, int h) : mX(x), mY(y), mWidth(w), mHeight(h) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr bool Contains(int x, int y) const {
    // The right and bottom edges lie outside, so Rect(0, 0, 4, 4) contains (3, 3) but not (4, 3).
    return x >= mX && y >= mY && x < mX + mWidth && y < mY + mHeight;
  }
  constexpr bool Intersects(const Rect& o) const {
    // Rectangles that only touch along an edge do not count as intersecting.
    return mX < o.mX + o.mWidth && o.mX < mX + mWidth && mY < o.mY + o.mHeight && o.mY < mY + mHeight;
  }
  // The overlap of two rectangles; width or height 0 when they do not overlap.
  constexpr Rect Intersection(const Rect& o) const {
    int x1 = mX > o.mX ? mX : o.mX, y1 = mY > o.mY ? mY : o.mY;
    int x2 = mX + mWidth < o.mX + o.mWidth ? mX + mWidth : o.mX + o.mWidth;
    int y2 = mY + mHeight < o.mY + o.mHeight ? mY + mHeight : o.mY + o.mHeight;
    // Example: (0,0,10,10) with (5,8,10,10) gives x1=5, y1=8, x2=10, y2=10, so (5,8,5,2); with
    // (20,0,5,5), x2=10 is not past x1=20, giving (20,0,0,0), which keeps the corner.
    return (x2 <= x1 || y2 <= y1) ? Rect(x1, y1, 0, 0) : Rect(x1, y1, x2 - x1, y2 - y1);
  }
  constexpr bool Empty() const { return mWidth <= 0 || mHeight <= 0; }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr Rect Union(const Rect& o) const {
    // Both emptiness checks come first, so a zero-size rectangle's position cannot stretch the
    // result.
    if (o.Empty()) return *this;
    if (Empty()) return o;
    int x1 = mX < o.mX ? mX : o.mX, y1 = mY < o.mY ? mY : o.mY;
    int x2 = mX + mWidth > o.mX + o.mWidth ? mX + mWidth : o.mX + o.mWidth;
    int y2 = mY + mHeight > o.mY + o.mHeight ? mY + mHeight : o.mY + o.mHeight;
    return Rect(x1, y1, x2 - x1, y2 - y1);
  }
};

struct FRect {
  double mX = 0, mY = 0, mWidth = 0, mHeight = 0;
  constexpr FRect() = default;
  constexpr FRect(double x, double y, double w, double h) : mX(x), mY(y), mWidth(w), mHeight(h) {}
};

// A horizontal run of pixels; y comes first.
struct Span {
  // Aggregate initialisation follows this order: Span{y, x, width}.
  int32_t mY = 0, mX = 0, mWidth = 0;
};

struct Insets {
  int32_t mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
};

enum DrawMode { DRAWMODE_NORMAL = 0, DRAWMODE_ADDITIVE = 1 };

}  // namespace Zestral
