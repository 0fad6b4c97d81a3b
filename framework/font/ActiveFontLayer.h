#pragma once
#include <memory>

#include "framework/graphics/Rect.h"

namespace Zestral {

struct FontLayer;
class Image;
class MemoryImage;
class MemoryImageRegistry;

// A layer as one font draws it: the layer's own image, or a copy scaled to the font's point
// size that this record owns (copying the record copies that image too).
struct ActiveFontLayer {
  ActiveFontLayer();
  ActiveFontLayer(const ActiveFontLayer& other);
  ActiveFontLayer& operator=(const ActiveFontLayer& other);
  ActiveFontLayer(ActiveFontLayer&&) noexcept;
  ActiveFontLayer& operator=(ActiveFontLayer&&) noexcept;
  ~ActiveFontLayer();

  // Uses the layer's image and rectangles as they are.
  void UseLayer(FontLayer* layer);
  // Draws every character of the layer scaled by pointSize / layer point size, side by side in
  // a new image. Sizes that would give no image, or an image too large to make, leave the
  // rectangles scaled and the image empty, so the text measures right and draws nothing.
  void ScaleLayer(FontLayer* layer, int pointSize, MemoryImageRegistry* registry);

  FontLayer* mBaseFontLayer = nullptr;
  Image* mImage = nullptr;
  bool mOwnsImage = false;
  Rect mScaledCharImageRects[256];

 private:
  std::unique_ptr<MemoryImage> mOwnedImage;
};

}  // namespace Zestral
