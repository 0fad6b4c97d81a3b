#include <limits>
#include <sstream>

#include "framework/font/DescriptorValues.h"
#include "framework/font/FontData.h"
#include "framework/graphics/Image.h"
#include "platform/Files.h"

namespace Zestral {

namespace {

void MapMissingCase(FontLayer& layer, uint8_t* charMap) {
  for (int i = 0; i < 26; ++i) {
    int capital = 'A' + i, small = 'a' + i;
    int capitalWidth = layer.mCharData[capital].mWidth, smallWidth = layer.mCharData[small].mWidth;
    if (capitalWidth == 0 && smallWidth != 0) charMap[capital] = static_cast<uint8_t>(small);
    if (smallWidth == 0 && capitalWidth != 0) charMap[small] = static_cast<uint8_t>(capital);
  }
}

}  // namespace

// The width list: the space's width, the ascent, then pairs of a character and its width, the
// glyphs standing side by side in the image in that order. Reading stops at the first entry that
// is not of that form (or a negative width); what came before it is kept.
bool FontData::LoadLegacy(Image* image, const std::string& widthsFileName) {
  if (mInitialized || !image) return false;
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(widthsFileName, bytes)) return false;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));

  auto layer = std::make_unique<FontLayer>(this);
  layer->mImage = image;
  layer->mAscent = layer->mDefaultHeight = image->GetHeight();
  std::string spaceWidth, ascent, character, width;
  int value;
  if (in >> spaceWidth && ParseIntegerValue(spaceWidth, value))
    layer->mCharData[uint8_t(' ')].mWidth = value;
  if (in >> ascent && ParseIntegerValue(ascent, value)) layer->mAscent = value;
  int64_t x = 0;
  while (in >> character >> width && character.size() == 1 && ParseIntegerValue(width, value) &&
         value >= 0 && x + value <= std::numeric_limits<int>::max()) {
    CharData& data = layer->mCharData[static_cast<uint8_t>(character[0])];
    data.mImageRect = Rect(static_cast<int>(x), 0, value, image->GetHeight());
    data.mWidth = value;
    x += value;
  }
  MapMissingCase(*layer, mCharMap);
  mFontLayerMap[""] = layer.get();
  mFontLayerList.push_back(std::move(layer));
  mInitialized = true;
  return true;
}

}  // namespace Zestral
