#pragma once
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Rect.h"
#include "framework/graphics/TextDrawer.h"

namespace Zestral {

// The context all drawing goes through: a destination image (not owned), a translation added to
// every coordinate, a clip rectangle in destination coordinates, a colour, a font (not owned), a
// draw mode, and whether images are tinted with the colour. Each call becomes one clipped
// primitive of the destination. Copies are independent; a context made with no image draws into
// a shared empty image, so every call does nothing.
class Graphics {
 public:
  Graphics();
  explicit Graphics(Image* destImage);
  Graphics(const Graphics& other) = default;
  Graphics& operator=(const Graphics& other) = default;
  virtual ~Graphics() = default;

  // A heap copy of this context, owned by the caller.
  Graphics* Create() const;

  void SetColor(const Color& color) { mColor = color; }
  const Color& GetColor() const { return mColor; }
  void SetFont(TextDrawer* font) { mFont = font; }
  TextDrawer* GetFont() const { return mFont; }
  void SetDrawMode(DrawMode mode) { mDrawMode = mode; }
  DrawMode GetDrawMode() const { return mDrawMode; }
  void SetColorizeImages(bool colorize) { mColorizeImages = colorize; }
  bool GetColorizeImages() const { return mColorizeImages; }
  void SetFastStretch(bool fast) { mFastStretch = fast; }
  bool GetFastStretch() const { return mFastStretch; }

  Image* GetDestImage() const { return mDestImage; }
  int GetTransX() const { return mTransX; }
  int GetTransY() const { return mTransY; }
  const Rect& GetClipRect() const { return mClipRect; }

  void Translate(int dx, int dy);
  // Narrows the clip to (x, y, width, height) in this context's coordinates; it never grows.
  void ClipRect(int x, int y, int width, int height);
  // The part of an already translated rectangle inside the clip; (0, 0, 0, 0) when none.
  Rect ClipToClipRect(const Rect& rect) const;

  void FillRect(int x, int y, int width, int height);
  void FillRect(const Rect& rect) { FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  // An outline covering (x, y) to (x + width, y + height) inclusive.
  void DrawRect(int x, int y, int width, int height);
  void DrawRect(const Rect& rect) { DrawRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  // (x, y) is the text's origin as the font defines it; nothing without a font.
  void DrawString(const std::string& text, int x, int y);
  // 0 without a font.
  int StringWidth(const std::string& text) const;

  void DrawImage(Image* image, int x, int y);
  // Draws srcRect of image at (x, y); nothing when srcRect is not inside the image.
  void DrawImage(Image* image, int x, int y, const Rect& srcRect);
  // Draws srcRect of image stretched over destRect.
  void DrawImage(Image* image, const Rect& destRect, const Rect& srcRect);
  // A frame from an image cut into 3 x 3 cells: corners once, edges and centre tiled.
  void DrawFramedBox(const Rect& rect, Image* image);

 private:
  Color ImageTint() const { return mColorizeImages ? mColor : Color::White; }

  Image* mDestImage;
  int mTransX = 0;
  int mTransY = 0;
  Rect mClipRect;
  Color mColor;
  TextDrawer* mFont = nullptr;
  DrawMode mDrawMode = DRAWMODE_NORMAL;
  bool mColorizeImages = false;
  bool mFastStretch = false;
};

}  // namespace Zestral
