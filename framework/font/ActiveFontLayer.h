#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>

#include "framework/graphics/ImageLimits.h"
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
  // What the scaled images of all the layers of one font may take together, in pixels: text
  // at any sensible size stays far below this, and a descriptor that asks for more (a huge
  // scale, or a great many scaled layers) costs no more than this one image's worth (less in
  // fuzz builds, whose images are smaller).
  static constexpr int64_t kScaledPixelBudget =
      std::min<int64_t>(int64_t{1} << 22, MAX_IMAGE_PIXELS);

  // Draws every character of the layer scaled by pointSize / layer point size, side by side in
  // a new image, and takes its pixels from `pixelBudget`. Sizes that would give no image, or
  // an image too large to make or beyond the budget, leave the rectangles scaled and the image
  // empty, so the text measures right and draws nothing.
  void ScaleLayer(FontLayer* layer, int pointSize, MemoryImageRegistry* registry,
                  int64_t& pixelBudget);

  FontLayer* mBaseFontLayer = nullptr;
  Image* mImage = nullptr;
  bool mOwnsImage = false;
  Rect mScaledCharImageRects[256];

 private:
  std::unique_ptr<MemoryImage> mOwnedImage;
};

}  // namespace Zestral
