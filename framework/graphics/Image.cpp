/*
 * Gives the base image primitives that draw nothing, and builds the outline and the scan-line fill
 * out of FillRect, so a derived image that overrides only FillRect gets both. GetGraphics wraps
 * this image in a new context that the caller must delete.
 */
#include "framework/graphics/Image.h"

#include "framework/graphics/Graphics.h"

namespace Zestral {

void Image::FillRect(const Rect&, const Color&, DrawMode) {}

// Four one-pixel strips, with the sides shortened so the corners are not filled twice. Example:
// (10, 20, 5, 3) gives rows 20 and 23 over x 10 to 15, and columns 10 and 15 over y 21 to 22.
void Image::DrawRect(const Rect& r, const Color& color, DrawMode drawMode) {
  FillRect(Rect(r.mX, r.mY, r.mWidth + 1, 1), color, drawMode);
  FillRect(Rect(r.mX, r.mY + r.mHeight, r.mWidth + 1, 1), color, drawMode);
  FillRect(Rect(r.mX, r.mY + 1, 1, r.mHeight - 1), color, drawMode);
  FillRect(Rect(r.mX + r.mWidth, r.mY + 1, 1, r.mHeight - 1), color, drawMode);
}

void Image::ClearRect(const Rect&) {}

void Image::DrawLine(double, double, double, double, const Color&, DrawMode) {}

void Image::FillScanLines(const Span* spans, int count, const Color& color, DrawMode drawMode) {
  for (int i = 0; i < count; ++i)
    FillRect(Rect(spans[i].mX, spans[i].mY, spans[i].mWidth, 1), color, drawMode);
}

void Image::Blt(Image*, int, int, const Rect&, const Color&, DrawMode) {}

void Image::BltRotated(Image*, double, double, const Rect&, const Color&, DrawMode, double, double,
                       double) {}

void Image::StretchBlt(Image*, const Rect&, const FRect&, const Color&, DrawMode, bool) {}

Graphics* Image::GetGraphics() { return new Graphics(this); }

}  // namespace Zestral
