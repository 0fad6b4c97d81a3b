#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class FontData;
class Image;

struct CharData {
  Rect mImageRect;
  int mOffsetX = 0;
  int mOffsetY = 0;
  int8_t mKerningOffsets[256] = {};  // indexed by the character that follows
  int mWidth = 0;
  int mOrder = 0;
};

// One layer of a font: an image, the characters' places in it and how the layer is drawn.
// Copyable as a whole; the image belongs to the FontData.
struct FontLayer {
  explicit FontLayer(FontData* owner) : mFontData(owner) {}

  FontData* mFontData;
  std::vector<std::string> mRequiredTags;  // upper case
  std::vector<std::string> mExcludedTags;  // upper case
  CharData mCharData[256];
  Color mColorMult{255, 255, 255, 255};
  Color mColorAdd{0, 0, 0, 0};
  Image* mImage = nullptr;
  int mDrawMode = -1;  // -1: the drawing context's own mode
  int mOffsetX = 0;
  int mOffsetY = 0;
  int mSpacing = 0;
  int mMinPointSize = -1;  // -1: no limit
  int mMaxPointSize = -1;
  int mPointSize = 0;  // 0: drawn at the image's own size
  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mDefaultHeight = 0;  // the tallest character rectangle
  int mLineSpacingOffset = 0;
  int mBaseOrder = 0;
};

}  // namespace Zestral
