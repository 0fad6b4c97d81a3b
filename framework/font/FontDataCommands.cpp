/*
 * Runs the descriptor commands once their text has been tokenized. RunCommand looks the
 * upper-cased name up in a fixed table and calls the matching handler with the whole element
 * vector. Handlers turn their parameters into strings, ints, lists or layers through the DataTo
 * conversions, then write into defines, the character map, the image cache or a layer. Layers are
 * owned by mFontLayerList and found by name through mFontLayerMap.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/font/DescriptorValues.h"
#include "framework/font/FontData.h"
#include "framework/font/FontHost.h"
#include "framework/font/FontImagePath.h"
#include "framework/graphics/Image.h"

namespace Zestral {

namespace {

// Each layer holds a full character table, so a file full of CreateLayer lines would otherwise
// claim memory without bound.
constexpr size_t kMaxLayers = 256;

// One row of the command table: the upper-case name, the exact number of parameters after the
// name, and the member that runs it.
struct CommandEntry {
  const char* mName;  // upper case
  int mParamCount;
  bool (FontData::*mHandler)(const DataElementVector&);
};

// Entries of a character list that are one character long, with the entry of the partner list
// at the same place.
template <typename T, typename Apply>
void ForEachCharPair(const std::vector<std::string>& chars, const std::vector<T>& values,
                     Apply apply) {
  // Callers make values at least as long as chars. Empty or longer entries are skipped, so chars
  // ("A" "ab" "B") with values (1 2 3) applies 1 to A and 3 to B only.
  for (size_t i = 0; i < chars.size(); ++i)
    if (chars[i].size() == 1) apply(static_cast<uint8_t>(chars[i][0]), values[i]);
}

int ColorChannel(double value) {
  // Channels are given as fractions: 0.5 becomes trunc(127.5) = 127 and 1 becomes 255. A NaN fails
  // the greater-than test below and also yields int min.
  double scaled = std::trunc(value * 255);
  // Out-of-range doubles have no int value; keep them at the ends of the range.
  if (!(scaled > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (scaled > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(scaled);
}

bool RectInside(const std::vector<int>& r, const Image& image) {
  // Widening to 64 bits keeps x + w from wrapping: x = 2000000000 with w = 2000000000 sums to
  // 4000000000 and fails the bound instead of turning negative.
  int64_t x = r[0], y = r[1], w = r[2], h = r[3];
  // Negative sizes are refused too: they would break the scaled images built from the table.
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= image.GetWidth() &&
         y + h <= image.GetHeight();
}

}  // namespace

// The name is matched case-insensitively, and the parameter count is checked before the handler
// runs, so each handler may index args[1] through args[mParamCount] without checks. For example,
// LayerSetOffset Main (1 2) has three elements and two parameters, and it reaches
// CmdLayerSetOffset.
bool FontData::RunCommand(const DataElementVector& command) {
  static const CommandEntry kCommands[] = {
      {"DEFINE", 2, &FontData::CmdDefine},
      {"CREATEHORZSPANRECTLIST", 3, &FontData::CmdCreateHorzSpanRectList},
      {"SETDEFAULTPOINTSIZE", 1, &FontData::CmdSetDefaultPointSize},
      {"SETCHARMAP", 2, &FontData::CmdSetCharMap},
      {"CREATELAYER", 1, &FontData::CmdCreateLayer},
      {"CREATELAYERFROM", 2, &FontData::CmdCreateLayerFrom},
      {"LAYERREQUIRETAGS", 2, &FontData::CmdLayerRequireTags},
      {"LAYEREXCLUDETAGS", 2, &FontData::CmdLayerExcludeTags},
      {"LAYERPOINTRANGE", 3, &FontData::CmdLayerPointRange},
      {"LAYERSETPOINTSIZE", 2, &FontData::CmdLayerSetPointSize},
      {"LAYERSETIMAGE", 2, &FontData::CmdLayerSetImage},
      {"LAYERSETDRAWMODE", 2, &FontData::CmdLayerSetDrawMode},
      {"LAYERSETCOLORMULT", 2, &FontData::CmdLayerSetColorMult},
      {"LAYERSETCOLORADD", 2, &FontData::CmdLayerSetColorAdd},
      {"LAYERSETASCENT", 2, &FontData::CmdLayerSetAscent},
      {"LAYERSETASCENTPADDING", 2, &FontData::CmdLayerSetAscentPadding},
      {"LAYERSETLINESPACINGOFFSET", 2, &FontData::CmdLayerSetLineSpacingOffset},
      {"LAYERSETOFFSET", 2, &FontData::CmdLayerSetOffset},
      {"LAYERSETCHARWIDTHS", 3, &FontData::CmdLayerSetCharWidths},
      {"LAYERSETSPACING", 2, &FontData::CmdLayerSetSpacing},
      {"LAYERSETIMAGEMAP", 3, &FontData::CmdLayerSetImageMap},
      {"LAYERSETCHAROFFSETS", 3, &FontData::CmdLayerSetCharOffsets},
      {"LAYERSETKERNINGPAIRS", 3, &FontData::CmdLayerSetKerningPairs},
      {"LAYERSETBASEORDER", 2, &FontData::CmdLayerSetBaseOrder},
      {"LAYERSETCHARORDERS", 3, &FontData::CmdLayerSetCharOrders},
  };
  // HandleCommand calls this only with a non-empty command; a list in the name position cannot
  // name a command.
  if (command[0]->mIsList) {
    Error("Missing Command");
    return false;
  }
  std::string name = ToUpperAscii(static_cast<const SingleDataElement&>(*command[0]).mValue);
  for (const CommandEntry& entry : kCommands) {
    if (name != entry.mName) continue;
    if (static_cast<int>(command.size()) - 1 != entry.mParamCount) {
      Error("Invalid Number of Parameters");
      return false;
    }
    return (this->*entry.mHandler)(command);
  }
  Error("Unknown Command");
  return false;
}

// A define name must be a single token that is not an immediate value, so it can never shadow a
// number or a quoted string. It is stored upper-cased to match FindDefine.
bool FontData::DefineName(const DataElement& source, std::string& out) {
  if (source.mIsList) return ParamError();
  const std::string& text = static_cast<const SingleDataElement&>(source).mValue;
  if (text.empty() || IsImmediateValue(text)) return ParamError();
  out = ToUpperAscii(text);
  return true;
}

// A list value is resolved now, so its names take their current defines and a later redefinition
// of one of them leaves this define as it was. A single name that is defined copies that define;
// any other single token, an undefined name included, is stored as its raw text. Defining a name
// again replaces its value.
bool FontData::CmdDefine(const DataElementVector& args) {
  std::string name;
  if (!DefineName(*args[1], name)) return false;
  const DataElement& value = *args[2];
  std::unique_ptr<DataElement> stored;
  if (value.mIsList) {
    auto list = std::make_unique<ListDataElement>();
    if (!ResolveList(static_cast<const ListDataElement&>(value), *list, 0)) return false;
    stored = std::move(list);
  } else {
    const std::string& text = static_cast<const SingleDataElement&>(value).mValue;
    const DataElement* define = IsImmediateValue(text) ? nullptr : FindDefine(ToUpperAscii(text));
    if (!CopyCounted(define ? *define : value, stored, 0)) return false;
  }
  mDefineMap[name] = std::move(stored);
  return true;
}

// Builds rectangles for glyphs laid side by side: y and height come from rect, each width from
// widths, and x starts at rect[0] and grows by each width. For example, rect (10 5 7 20) with
// widths (3 4) gives ((10 5 3 20) (13 5 4 20)).
bool FontData::CmdCreateHorzSpanRectList(const DataElementVector& args) {
  std::string name;
  std::vector<int> rect, widths;
  if (!DefineName(*args[1], name) || !DataToIntVector(*args[2], rect) ||
      !DataToIntVector(*args[3], widths))
    return false;
  if (rect.size() != 4) return ParamError();
  auto list = std::make_unique<ListDataElement>();
  // The 64-bit running sum cannot overflow; an x past the int range is stored as text and is
  // refused when it is later read as an int.
  int64_t x = rect[0];
  for (int width : widths) {
    auto entry = std::make_unique<ListDataElement>();
    for (int64_t value : {x, int64_t{rect[1]}, int64_t{width}, int64_t{rect[3]}})
      entry->mElementVector.push_back(std::make_unique<SingleDataElement>(std::to_string(value)));
    list->mElementVector.push_back(std::move(entry));
    x += width;
  }
  mDefineMap[name] = std::move(list);
  return true;
}

bool FontData::CmdSetDefaultPointSize(const DataElementVector& args) {
  return DataToInt(*args[1], mDefaultPointSize);
}

// Both lists must be the same length, and a pair is used only when both sides are one character.
// So from ("a" "bc") to ("A" "Z") maps a to A and leaves b alone.
bool FontData::CmdSetCharMap(const DataElementVector& args) {
  std::vector<std::string> from, to;
  if (!DataToStringVector(*args[1], from) || !DataToStringVector(*args[2], to) ||
      !ListSizesMatch(from.size(), to.size()))
    return false;
  ForEachCharPair(from, to, [this](uint8_t c, const std::string& target) {
    if (target.size() == 1) mCharMap[c] = static_cast<uint8_t>(target[0]);
  });
  return true;
}

// The cap is checked before the layer is stored, so a refused layer is destroyed with its
// unique_ptr.
bool FontData::AddLayer(const std::string& name, std::unique_ptr<FontLayer> layer) {
  if (mFontLayerList.size() >= kMaxLayers) {
    Error("Too Many Layers");
    return false;
  }
  mFontLayerList.push_back(std::move(layer));
  // A repeated name is reported but does not stop the load; the name keeps its first layer and
  // the new one stays in the list, unnamed.
  if (!mFontLayerMap.emplace(name, mFontLayerList.back().get()).second)
    Error("Layer Already Exists");
  return true;
}

bool FontData::CmdCreateLayer(const DataElementVector& args) {
  if (args[1]->mIsList) return ParamError();
  std::string name = ToUpperAscii(static_cast<const SingleDataElement&>(*args[1]).mValue);
  return AddLayer(name, std::make_unique<FontLayer>(this));
}

// The name is checked for being a single token before the source is looked up. Unlike a define
// name, it is not tested against immediate values.
bool FontData::CmdCreateLayerFrom(const DataElementVector& args) {
  FontLayer* source;
  if (args[1]->mIsList) return ParamError();
  if (!DataToLayer(*args[2], source)) return false;
  std::string name = ToUpperAscii(static_cast<const SingleDataElement&>(*args[1]).mValue);
  return AddLayer(name, std::make_unique<FontLayer>(*source));
}

// Tags are upper-cased and appended, so repeated commands add to the layer's list rather than
// replace it, and duplicates are kept.
bool FontData::AddLayerTags(const DataElementVector& args,
                            std::vector<std::string> FontLayer::*tags) {
  FontLayer* layer;
  std::vector<std::string> values;
  if (!DataToLayer(*args[1], layer) || !DataToStringVector(*args[2], values)) return false;
  for (const std::string& tag : values) (layer->*tags).push_back(ToUpperAscii(tag));
  return true;
}

bool FontData::CmdLayerRequireTags(const DataElementVector& args) {
  return AddLayerTags(args, &FontLayer::mRequiredTags);
}

bool FontData::CmdLayerExcludeTags(const DataElementVector& args) {
  return AddLayerTags(args, &FontLayer::mExcludedTags);
}

bool FontData::CmdLayerPointRange(const DataElementVector& args) {
  FontLayer* layer;
  int low, high;
  if (!DataToLayer(*args[1], layer) || !DataToInt(*args[2], low) || !DataToInt(*args[3], high))
    return false;
  layer->mMinPointSize = low;
  layer->mMaxPointSize = high;
  return true;
}

// Shared body of the single-int layer setters: the pointer-to-member chooses which FontLayer field
// receives the parsed value.
bool FontData::SetLayerInt(const DataElementVector& args, int FontLayer::*field) {
  FontLayer* layer;
  int value;
  if (!DataToLayer(*args[1], layer) || !DataToInt(*args[2], value)) return false;
  layer->*field = value;
  return true;
}

bool FontData::CmdLayerSetPointSize(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mPointSize);
}

bool FontData::CmdLayerSetAscent(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mAscent);
}

bool FontData::CmdLayerSetAscentPadding(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mAscentPadding);
}

bool FontData::CmdLayerSetLineSpacingOffset(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mLineSpacingOffset);
}

bool FontData::CmdLayerSetSpacing(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mSpacing);
}

bool FontData::CmdLayerSetBaseOrder(const DataElementVector& args) {
  return SetLayerInt(args, &FontLayer::mBaseOrder);
}

bool FontData::CmdLayerSetDrawMode(const DataElementVector& args) {
  FontLayer* layer;
  int mode;
  if (!DataToLayer(*args[1], layer) || !DataToInt(*args[2], mode)) return false;
  // Only the two draw modes are accepted; any other int is a type error and leaves the layer
  // unchanged.
  if (mode != DRAWMODE_NORMAL && mode != DRAWMODE_ADDITIVE) return ParamError();
  layer->mDrawMode = mode;
  return true;
}

// Images are cached by combined path, so layers naming the same file share one Image owned by
// mImageMap. With a host, the host loads it; otherwise LoadFontImageFile does. A path that cannot
// be combined and an image that fails to load end in the same error.
bool FontData::CmdLayerSetImage(const DataElementVector& args) {
  FontLayer* layer;
  std::string name, path;
  if (!DataToLayer(*args[1], layer) || !DataToString(*args[2], name)) return false;
  auto it = mImageMap.end();
  if (CombineFontImagePath(mSourceFile, name, path)) {
    it = mImageMap.find(path);
    if (it == mImageMap.end()) {
      Image* image = mApp ? mApp->LoadFontImage(path) : LoadFontImageFile(path, nullptr);
      // From here mImageMap owns the loaded image.
      if (image) it = mImageMap.emplace(path, image).first;
    }
  }
  if (it == mImageMap.end()) {
    Error("Failed to Load Image");
    return false;
  }
  layer->mImage = it->second.get();
  return true;
}

// Needs exactly four numbers, passed to Color in the order given.
bool FontData::SetLayerColor(const DataElementVector& args, Color FontLayer::*field) {
  FontLayer* layer;
  std::vector<double> values;
  if (!DataToLayer(*args[1], layer) || !DataToDoubleVector(*args[2], values)) return false;
  if (values.size() != 4) return ParamError();
  layer->*field = Color(ColorChannel(values[0]), ColorChannel(values[1]), ColorChannel(values[2]),
                        ColorChannel(values[3]));
  return true;
}

bool FontData::CmdLayerSetColorMult(const DataElementVector& args) {
  return SetLayerColor(args, &FontLayer::mColorMult);
}

bool FontData::CmdLayerSetColorAdd(const DataElementVector& args) {
  return SetLayerColor(args, &FontLayer::mColorAdd);
}

bool FontData::CmdLayerSetOffset(const DataElementVector& args) {
  FontLayer* layer;
  std::vector<int> offset;
  if (!DataToLayer(*args[1], layer) || !DataToIntVector(*args[2], offset)) return false;
  if (offset.size() != 2) return ParamError();
  layer->mOffsetX = offset[0];
  layer->mOffsetY = offset[1];
  return true;
}

bool FontData::ListSizesMatch(size_t a, size_t b) {
  if (a == b) return true;
  Error("List Size Mismatch");
  return false;
}

bool FontData::CharArgs(const DataElementVector& args, FontLayer*& layer,
                        std::vector<std::string>& chars, std::vector<int>& values) {
  return DataToLayer(*args[1], layer) && DataToStringVector(*args[2], chars) &&
         DataToIntVector(*args[3], values) && ListSizesMatch(chars.size(), values.size());
}

bool FontData::CharArgs(const DataElementVector& args, FontLayer*& layer,
                        std::vector<std::string>& chars, ListDataElement& values) {
  return DataToLayer(*args[1], layer) && DataToStringVector(*args[2], chars) &&
         DataToList(*args[3], values) && ListSizesMatch(chars.size(), values.mElementVector.size());
}

// Every entry is resolved and checked before the caller applies anything, so a bad entry anywhere
// leaves the layer untouched. Each entry must be a list of exactly width ints, and check runs only
// after that test, so it may index the ints freely.
bool FontData::ReadIntLists(const ListDataElement& lists, size_t width,
                            std::vector<std::vector<int>>& out,
                            const std::function<bool(size_t, const std::vector<int>&)>& check) {
  out.assign(lists.mElementVector.size(), {});
  for (size_t i = 0; i < out.size(); ++i) {
    const DataElement& entry = *lists.mElementVector[i];
    if (!entry.mIsList) return ParamError();
    if (!ResolvedToInts(static_cast<const ListDataElement&>(entry), out[i])) return false;
    if (out[i].size() != width) return ParamError();
    if (check && !check(i, out[i])) return false;
  }
  return true;
}

bool FontData::SetCharInts(const DataElementVector& args, int CharData::*field) {
  FontLayer* layer;
  std::vector<std::string> chars;
  std::vector<int> values;
  if (!CharArgs(args, layer, chars, values)) return false;
  ForEachCharPair(chars, values, [&](uint8_t c, int value) { layer->mCharData[c].*field = value; });
  return true;
}

bool FontData::CmdLayerSetCharWidths(const DataElementVector& args) {
  return SetCharInts(args, &CharData::mWidth);
}

bool FontData::CmdLayerSetCharOrders(const DataElementVector& args) {
  return SetCharInts(args, &CharData::mOrder);
}

// The image must be set first because each rectangle is checked against its size.
bool FontData::CmdLayerSetImageMap(const DataElementVector& args) {
  FontLayer* layer;
  std::vector<std::string> chars;
  ListDataElement rectList;
  if (!CharArgs(args, layer, chars, rectList)) return false;
  if (!layer->mImage) {
    Error("Layer image not set");
    return false;
  }
  std::vector<std::vector<int>> rects;
  // Only single-character entries are bounds-checked, matching the entries ForEachCharPair applies
  // below.
  auto inside = [&](size_t i, const std::vector<int>& rect) {
    if (chars[i].size() != 1 || RectInside(rect, *layer->mImage)) return true;
    Error("Image rectangle out of bounds");
    return false;
  };
  if (!ReadIntLists(rectList, 4, rects, inside)) return false;
  ForEachCharPair(chars, rects, [layer](uint8_t c, const std::vector<int>& r) {
    layer->mCharData[c].mImageRect = Rect(r[0], r[1], r[2], r[3]);
  });
  // The default height is the tallest image rectangle among all 256 characters, including
  // rectangles set by earlier commands.
  layer->mDefaultHeight = 0;
  for (const CharData& data : layer->mCharData)
    layer->mDefaultHeight = std::max(layer->mDefaultHeight, data.mImageRect.mHeight);
  return true;
}

bool FontData::CmdLayerSetCharOffsets(const DataElementVector& args) {
  FontLayer* layer;
  std::vector<std::string> chars;
  ListDataElement offsetList;
  std::vector<std::vector<int>> offsets;
  if (!CharArgs(args, layer, chars, offsetList) || !ReadIntLists(offsetList, 2, offsets))
    return false;
  ForEachCharPair(chars, offsets, [layer](uint8_t c, const std::vector<int>& o) {
    layer->mCharData[c].mOffsetX = o[0];
    layer->mCharData[c].mOffsetY = o[1];
  });
  return true;
}

// Only two-character entries are used: "AV" with -2 stores -2 as the offset for V following A, in
// A's table. Values are narrowed to int8_t.
bool FontData::CmdLayerSetKerningPairs(const DataElementVector& args) {
  FontLayer* layer;
  std::vector<std::string> pairs;
  std::vector<int> values;
  if (!CharArgs(args, layer, pairs, values)) return false;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].size() != 2) continue;
    auto first = static_cast<uint8_t>(pairs[i][0]), second = static_cast<uint8_t>(pairs[i][1]);
    layer->mCharData[first].mKerningOffsets[second] = static_cast<int8_t>(values[i]);
  }
  return true;
}

}  // namespace Zestral
