#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/font/DataElement.h"
#include "framework/font/FontLayer.h"

namespace Zestral {

class FontHost;
class Image;

using DataElementVector = std::vector<std::unique_ptr<DataElement>>;

// One parsed font descriptor: its layers, defines, character map and images. Shared by the
// fonts made from it through a reference count (see ImageFont).
class FontData {
 public:
  FontData();
  FontData(const FontData&) = delete;
  FontData& operator=(const FontData&) = delete;
  ~FontData();

  // Reads and runs a descriptor file; true when every command succeeded. False without a
  // message when already loaded or when the file cannot be read.
  bool Load(FontHost* app, const std::string& fileName);
  // As Load, with the file's bytes already in memory; `fileName` names it in messages and is
  // the folder that images are found relative to.
  bool LoadFromText(FontHost* app, const std::string& fileName, std::string_view text);
  // Fills the font from the older width-list format: one layer over `image` (not owned).
  bool LoadLegacy(Image* image, const std::string& widthsFileName);

  // Shows the error header, the message and the current command through the host, if any.
  void Error(const std::string& message);

  // Value conversions used by the commands; each reports its own error and returns false.
  bool DataToString(const DataElement& source, std::string& out);
  bool DataToStringVector(const DataElement& source, std::vector<std::string>& out);
  bool DataToIntVector(const DataElement& source, std::vector<int>& out);
  bool DataToDoubleVector(const DataElement& source, std::vector<double>& out);
  bool DataToInt(const DataElement& source, int& out);
  bool DataToList(const DataElement& source, ListDataElement& out);
  bool DataToLayer(const DataElement& source, FontLayer*& out);

  // The define of an upper-cased name, or null.
  const DataElement* FindDefine(const std::string& name) const;

  bool mInitialized = false;
  int mRefCount = 0;
  FontHost* mApp = nullptr;
  int mDefaultPointSize = 0;
  uint8_t mCharMap[256];
  std::map<std::string, std::unique_ptr<Image>> mImageMap;
  std::vector<std::unique_ptr<FontLayer>> mFontLayerList;
  std::map<std::string, FontLayer*> mFontLayerMap;
  std::string mSourceFile;
  std::string mFontErrorHeader;
  std::string mCurrentContext;
  std::map<std::string, std::unique_ptr<DataElement>> mDefineMap;

 private:
  bool HandleCommand(const std::string& commandText);
  bool RunCommand(const DataElementVector& command);

  // The value resolution behind the conversions.
  bool ResolveList(const ListDataElement& source, ListDataElement& out, int depth);
  bool CopyCounted(const DataElement& source, std::unique_ptr<DataElement>& out, int depth);
  bool ResolvedToStrings(const ListDataElement& list, std::vector<std::string>& out);
  bool ResolvedToInts(const ListDataElement& list, std::vector<int>& out);
  bool ParamError();

  // The commands; `args` holds the command name and then its parameters.
  bool CmdDefine(const DataElementVector& args);
  bool CmdCreateHorzSpanRectList(const DataElementVector& args);
  bool CmdSetDefaultPointSize(const DataElementVector& args);
  bool CmdSetCharMap(const DataElementVector& args);
  bool CmdCreateLayer(const DataElementVector& args);
  bool CmdCreateLayerFrom(const DataElementVector& args);
  bool CmdLayerRequireTags(const DataElementVector& args);
  bool CmdLayerExcludeTags(const DataElementVector& args);
  bool CmdLayerPointRange(const DataElementVector& args);
  bool CmdLayerSetPointSize(const DataElementVector& args);
  bool CmdLayerSetImage(const DataElementVector& args);
  bool CmdLayerSetDrawMode(const DataElementVector& args);
  bool CmdLayerSetColorMult(const DataElementVector& args);
  bool CmdLayerSetColorAdd(const DataElementVector& args);
  bool CmdLayerSetAscent(const DataElementVector& args);
  bool CmdLayerSetAscentPadding(const DataElementVector& args);
  bool CmdLayerSetLineSpacingOffset(const DataElementVector& args);
  bool CmdLayerSetOffset(const DataElementVector& args);
  bool CmdLayerSetCharWidths(const DataElementVector& args);
  bool CmdLayerSetSpacing(const DataElementVector& args);
  bool CmdLayerSetImageMap(const DataElementVector& args);
  bool CmdLayerSetCharOffsets(const DataElementVector& args);
  bool CmdLayerSetKerningPairs(const DataElementVector& args);
  bool CmdLayerSetBaseOrder(const DataElementVector& args);
  bool CmdLayerSetCharOrders(const DataElementVector& args);

  // Shared shapes of several commands.
  bool SetLayerInt(const DataElementVector& args, int FontLayer::*field);
  bool SetLayerColor(const DataElementVector& args, Color FontLayer::*field);
  bool AddLayerTags(const DataElementVector& args, std::vector<std::string> FontLayer::*tags);
  bool SetCharInts(const DataElementVector& args, int CharData::*field);
  // Per-character commands: a layer, a list of characters and a list of values of the same
  // length; a list of ints, or a list of int lists each `width` long.
  bool CharArgs(const DataElementVector& args, FontLayer*& layer, std::vector<std::string>& chars,
                std::vector<int>& values);
  bool CharArgs(const DataElementVector& args, FontLayer*& layer, std::vector<std::string>& chars,
                ListDataElement& values);
  // `check` sees each int list as it is read, with its index, and may refuse it.
  bool ReadIntLists(const ListDataElement& lists, size_t width, std::vector<std::vector<int>>& out,
                    const std::function<bool(size_t, const std::vector<int>&)>& check = nullptr);
  bool ListSizesMatch(size_t a, size_t b);
  bool DefineName(const DataElement& source, std::string& out);
  bool AddLayer(const std::string& name, std::unique_ptr<FontLayer> layer);

  // Elements that value resolution may still make during this load: defines that refer to each
  // other can otherwise double in size with every line.
  int64_t mElementBudget = 0;
};

}  // namespace Zestral
