/*
 * Draws and measures bitmap text from a reference-counted FontData that the copies of a font
 * share. Construction and Prepare choose the layers that are active for the point size and tags,
 * turn them into ActiveFontLayers (a scaled copy when the layer's point size differs), and take
 * the font metrics from them. DrawStringFull passes each byte through the font data's character
 * map. LayoutChar queues one command per active layer into the shared RenderCommandQueue, sorted
 * by order, and the queue is then drawn in one pass. StringWidth runs the same path and keeps only
 * the width. Point size and tag changes only mark the layer list stale until the next draw.
 */
#include "framework/font/ImageFont.h"

#include <algorithm>
#include <limits>

#include "framework/font/DescriptorValues.h"
#include "framework/font/FontData.h"
#include "framework/font/FontHost.h"
#include "framework/font/FontLayer.h"
#include "framework/font/RenderCommandQueue.h"
#include "framework/graphics/Graphics.h"

namespace Zestral {

namespace {

// Layout runs in 64 bits so that hostile offsets cannot overflow; positions are then kept to
// the int range.
int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Scale(int64_t value, int pointSize, int layerPointSize) {
  // Clamps to int, multiplies in 64 bits, then divides with truncation toward zero. With point
  // size 24 over a layer size of 16, 7 becomes 10 and -7 becomes -10. Callers pass a nonzero layer
  // size.
  return ClampToInt(int64_t{ClampToInt(value)} * pointSize / layerPointSize);
}

int Channel(int mult, int colour, int add) {
  // Scales the colour by mult/255, adds, then clamps to 0..255. Mult 128, colour 200 and add 10
  // give 100 + 10 = 110.
  int64_t value = int64_t{mult} * colour / 255 + add;
  return static_cast<int>(std::clamp<int64_t>(value, 0, 255));
}

Color LayerColor(const FontLayer& layer, const Color& color) {
  const Color& m = layer.mColorMult;
  const Color& a = layer.mColorAdd;
  // Alpha is tinted like the other channels; the default mult of 255 and add of 0 leave the colour
  // unchanged.
  return Color(Channel(m.mRed, color.mRed, a.mRed), Channel(m.mGreen, color.mGreen, a.mGreen),
               Channel(m.mBlue, color.mBlue, a.mBlue), Channel(m.mAlpha, color.mAlpha, a.mAlpha));
}

std::string DefineText(const DataElement& element) {
  // Nested lists nest in the text: a list of "1" and a list of "2", "3" comes out as "(1, (2,
  // 3))".
  if (!element.mIsList) return static_cast<const SingleDataElement&>(element).mValue;
  std::string text = "(";
  const auto& elements = static_cast<const ListDataElement&>(element).mElementVector;
  for (size_t i = 0; i < elements.size(); ++i) text += (i ? ", " : "") + DefineText(*elements[i]);
  return text + ")";
}

struct GlyphPlace {
  int64_t mX, mY, mAdvance, mKern;
};

// Where one layer puts a character: at the layer's own size, or scaled by
// pointSize / layer point size.
GlyphPlace PlaceGlyph(const FontLayer& layer, const CharData& data, uint8_t next, int64_t pen,
                      int y, int pointSize) {
  // No kerning or spacing when next is 0, which is the end of the text or a character mapped to 0.
  int64_t kern = next == 0 ? 0 : int64_t{data.mKerningOffsets[next]} + layer.mSpacing;
  if (layer.mPointSize == 0) {
    return {int64_t{data.mOffsetX} + layer.mOffsetX + pen,
            int64_t{data.mOffsetY} - layer.mAscent + layer.mOffsetY + y, data.mWidth, kern};
  }
  int p = pointSize, q = layer.mPointSize;
  // Both branches place the glyph top at y minus (ascent minus offsets); this branch scales that
  // distance as a whole, so the baseline stays at y.
  return {Scale(int64_t{data.mOffsetX} + layer.mOffsetX, p, q) + pen,
          y - Scale(int64_t{layer.mAscent} - data.mOffsetY - layer.mOffsetY, p, q),
          Scale(data.mWidth, p, q), Scale(kern, p, q)};
}

// The FontData is returned whether or not Load succeeded; the ImageFont takes it over either way.
FontData* LoadDescriptor(FontHost* app, const std::string& fileName) {
  auto* data = new FontData();
  data->Load(app, fileName);
  return data;
}

FontData* LoadWidthList(Image* image, const std::string& fileName) {
  auto* data = new FontData();
  data->LoadLegacy(image, fileName);
  return data;
}

bool Contains(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// The new font holds one reference to the data; the destructor gives it back.
ImageFont::ImageFont(FontData* fontData) : mFontData(fontData) {
  ++mFontData->mRefCount;
  mPointSize = mFontData->mDefaultPointSize;
  BuildActiveLayers();
  // The layer list is built right away, so the first draw does not need to rebuild it.
  mActiveListValid = true;
}

ImageFont::ImageFont(FontHost* app, const std::string& fontDescFileName)
    : ImageFont(LoadDescriptor(app, fontDescFileName)) {}

ImageFont::ImageFont(Image* fontImage, const std::string& widthsFileName)
    : ImageFont(LoadWidthList(fontImage, widthsFileName)) {}

ImageFont::ImageFont(const ImageFont& other)
    : Font(other),
      mFontData(other.mFontData),
      mPointSize(other.mPointSize),
      mTagVector(other.mTagVector),
      mActiveListValid(other.mActiveListValid),
      mActiveLayerList(other.mActiveLayerList) {
  // The copy shares the data and copies the active layer list, so it holds its own reference.
  ++mFontData->mRefCount;
}

ImageFont::~ImageFont() {
  mActiveLayerList.clear();  // scaled images go before the layers they were made from
  // The last font that uses the data deletes it.
  if (--mFontData->mRefCount == 0) delete mFontData;
}

Font* ImageFont::Duplicate() { return new ImageFont(*this); }

bool ImageFont::LayerIsActive(const FontLayer& layer) const {
  // A minimum of -1 needs no special case, because every point size of 0 or more passes it.
  if (mPointSize < layer.mMinPointSize) return false;
  if (layer.mMaxPointSize != -1 && mPointSize > layer.mMaxPointSize) return false;
  // Every required tag must be set on the font, and any one of the font's tags that the layer
  // excludes drops the layer; both sides are upper case.
  for (const std::string& tag : layer.mRequiredTags)
    if (!Contains(mTagVector, tag)) return false;
  for (const std::string& tag : mTagVector)
    if (Contains(layer.mExcludedTags, tag)) return false;
  return true;
}

void ImageFont::BuildActiveLayers() {
  // Uninitialized data leaves the layer list and metrics as they were.
  if (!mFontData->mInitialized) return;
  mActiveLayerList.clear();
  mAscent = mAscentPadding = mHeight = mLineSpacingOffset = 0;
  MemoryImageRegistry* registry =
      mFontData->mApp ? mFontData->mApp->GetMemoryImageRegistry() : nullptr;
  // One budget covers the whole build and is handed to every ScaleLayer call.
  int64_t scaledPixels = ActiveFontLayer::kScaledPixelBudget;
  for (const auto& owned : mFontData->mFontLayerList) {
    FontLayer* layer = owned.get();
    if (!LayerIsActive(*layer)) continue;
    bool first = mActiveLayerList.empty();
    ActiveFontLayer& active = mActiveLayerList.emplace_back();
    // A layer without a point size, or one already at the font's size, is used as it is; any other
    // layer is scaled.
    if (layer->mPointSize == 0 || layer->mPointSize == mPointSize)
      active.UseLayer(layer);
    else
      active.ScaleLayer(layer, mPointSize, registry, scaledPixels);

    mAscent = std::max(mAscent, layer->mAscent);
    // A layer without a height of its own counts with its tallest character rectangle.
    mHeight = std::max(mHeight, layer->mHeight != 0 ? layer->mHeight : layer->mDefaultHeight);
    // Ascent and height start at 0 and keep the largest value. The first layer seeds padding and
    // line spacing offset, then padding keeps the smallest and the offset the largest. Paddings 3
    // and 1 give 1.
    if (first || layer->mAscentPadding < mAscentPadding) mAscentPadding = layer->mAscentPadding;
    if (first || layer->mLineSpacingOffset > mLineSpacingOffset)
      mLineSpacingOffset = layer->mLineSpacingOffset;
  }
}

// The pen ends at the furthest right edge that any layer reaches. If one layer's edge is at pen+10
// and another's at pen+12, the next character starts at pen+12.
bool ImageFont::LayoutChar(uint8_t c, uint8_t next, int64_t& pen, int y, const Color& color,
                           std::vector<Rect>* glyphRects) {
  RenderCommandQueue& queue = RenderCommandQueue::Shared();
  bool anyLayer = false;
  int64_t rightEdge = pen;
  for (ActiveFontLayer& active : mActiveLayerList) {
    const FontLayer& layer = *active.mBaseFontLayer;
    GlyphPlace place = PlaceGlyph(layer, layer.mCharData[c], next, pen, y, mPointSize);
    // Order is the character's order plus the layer's base order plus 128, clamped to 0..255: -5
    // gives 123, and -200 gives 0.
    int order = static_cast<int>(
        std::clamp<int64_t>(int64_t{layer.mCharData[c].mOrder} + layer.mBaseOrder + 128, 0, 255));
    const Rect& src = active.mScaledCharImageRects[c];
    RenderCommandQueue::Command command{
        active.mImage, ClampToInt(place.mX), ClampToInt(place.mY),
        src,           layer.mDrawMode,      LayerColor(layer, color),
        nullptr};
    // Once the pool is full the text ends there, for drawing and measuring alike.
    if (!queue.Add(order, command)) {
      // Glyphs already queued by earlier layers stay, and the pen moves past them only if at least
      // one was queued.
      if (anyLayer) pen = ClampToInt(rightEdge);
      return false;
    }
    // Each rectangle uses the clamped destination and the scaled source size.
    if (glyphRects) glyphRects->emplace_back(command.mX, command.mY, src.mWidth, src.mHeight);
    int64_t edge = pen + place.mAdvance + place.mKern;
    // The first layer replaces the starting pen, so a negative advance can move the pen left;
    // later layers only push it further right.
    rightEdge = anyLayer ? std::max(rightEdge, edge) : edge;
    anyLayer = true;
  }
  pen = ClampToInt(rightEdge);
  return true;
}

void ImageFont::DrawStringFull(Graphics* g, int x, int y, const std::string& text,
                               const Color& color, const Rect&, std::vector<Rect>* glyphRects,
                               int* width) {
  RenderCommandQueue& queue = RenderCommandQueue::Shared();
  // Clearing first drops any commands left over from earlier text.
  queue.Clear();
  if (glyphRects) glyphRects->clear();
  if (!mFontData->mInitialized) {
    if (width) *width = 0;
    return;
  }
  // The layers are rebuilt here if the point size or tags changed since the last build.
  Prepare();
  bool colorize = g->GetColorizeImages();
  // Colorizing is forced on so each layer's tint applies; the caller's setting is restored after
  // drawing.
  g->SetColorizeImages(true);
  const uint8_t* charMap = mFontData->mCharMap;
  int64_t pen = x;
  for (size_t i = 0; i < text.size(); ++i) {
    // The character map is applied both to the glyph and to the next character used for kerning.
    uint8_t c = charMap[static_cast<uint8_t>(text[i])];
    uint8_t next = i + 1 < text.size() ? charMap[static_cast<uint8_t>(text[i + 1])] : 0;
    // Stopping at a full pool makes width measure only the part that was queued.
    if (!LayoutChar(c, next, pen, y, color, glyphRects)) break;
  }
  if (width) *width = ClampToInt(pen - x);
  queue.Draw(*g);
  g->SetColorizeImages(colorize);
}

void ImageFont::DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                           const Rect& clipRect) {
  DrawStringFull(g, x, y, text, color, clipRect, nullptr, nullptr);
}

int ImageFont::StringWidth(const std::string& text) {
  // Measuring uses the same layout as drawing, so the width matches the drawn text, pool limit
  // included.
  Graphics g;
  int width = 0;
  DrawStringFull(&g, 0, 0, text, Color(), Rect(), nullptr, &width);
  return width;
}

void ImageFont::SetPointSize(int pointSize) {
  mPointSize = pointSize;
  // Only marks the list stale; Prepare rebuilds it at the next draw.
  mActiveListValid = false;
}

int ImageFont::GetPointSize() { return mPointSize; }

bool ImageFont::AddTag(const std::string& tag) {
  // HasTag upper-cases the tag, so "a" and "A" count as the same tag.
  if (HasTag(tag)) return false;
  mTagVector.push_back(ToUpperAscii(tag));
  mActiveListValid = false;
  return true;
}

bool ImageFont::RemoveTag(const std::string& tag) {
  auto it = std::find(mTagVector.begin(), mTagVector.end(), ToUpperAscii(tag));
  if (it == mTagVector.end()) return false;
  mTagVector.erase(it);
  mActiveListValid = false;
  return true;
}

bool ImageFont::HasTag(const std::string& tag) { return Contains(mTagVector, ToUpperAscii(tag)); }

std::string ImageFont::GetDefine(const std::string& name) {
  // The name is upper-cased before the lookup.
  const DataElement* define = mFontData->FindDefine(ToUpperAscii(name));
  return define ? DefineText(*define) : std::string();
}

void ImageFont::Prepare() {
  if (mActiveListValid) return;
  BuildActiveLayers();
  mActiveListValid = true;
}

}  // namespace Zestral
