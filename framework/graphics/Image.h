#pragma once
#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class Graphics;

// Something that can be drawn into and drawn from. Primitives never clip: callers (Graphics)
// pass rectangles that lie inside both images. The base image holds no pixels; its FillRect and
// the others do nothing, and DrawRect and FillScanLines are made of FillRect calls so that a
// derived image only needs FillRect to get them.
class Image {
 public:
  Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  virtual ~Image() = default;

  virtual void FillRect(const Rect& rect, const Color& color, DrawMode drawMode);
  // An outline one pixel wide covering (x, y) to (x + width, y + height) inclusive.
  virtual void DrawRect(const Rect& rect, const Color& color, DrawMode drawMode);
  virtual void ClearRect(const Rect& rect);
  virtual void DrawLine(double startX, double startY, double endX, double endY, const Color& color,
                        DrawMode drawMode);
  virtual void FillScanLines(const Span* spans, int count, const Color& color, DrawMode drawMode);
  // Draws srcRect of src with its top-left corner at (x, y).
  virtual void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color,
                   DrawMode drawMode);
  virtual void BltRotated(Image* src, double x, double y, const Rect& srcRect, const Color& color,
                          DrawMode drawMode, double rotation, double rotCenterX, double rotCenterY);
  virtual void StretchBlt(Image* src, const Rect& destRect, const FRect& srcRect,
                          const Color& color, DrawMode drawMode, bool fastStretch);

  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  // A new drawing context into this image, owned by the caller.
  Graphics* GetGraphics();

  int mWidth = 0;
  int mHeight = 0;
};

}  // namespace Zestral
