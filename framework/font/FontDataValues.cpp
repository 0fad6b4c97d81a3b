/*
 * Turns descriptor elements into the values the commands need. A single token is an immediate
 * value when IsImmediateValue says so; otherwise it is a name looked up among the defines. Lists
 * are resolved element by element, with names replaced by their defines. Every copied or resolved
 * element spends one unit of mElementBudget, and nesting is limited to kMaxListDepth, so oversized
 * or deeply nested input ends in an error rather than unbounded work.
 */
#include "framework/font/DescriptorTokenizer.h"
#include "framework/font/DescriptorValues.h"
#include "framework/font/FontData.h"

namespace Zestral {

namespace {

// Null for a list, so callers can test and cast in one step.
const SingleDataElement* AsSingle(const DataElement& element) {
  return element.mIsList ? nullptr : static_cast<const SingleDataElement*>(&element);
}

}  // namespace

bool FontData::ParamError() {
  Error("Invalid Paramater Type");
  return false;
}

// Deep-copies an element, charging one budget unit per element with lists counted too, so (1 (2
// 3)) costs five.
bool FontData::CopyCounted(const DataElement& source, std::unique_ptr<DataElement>& out,
                           int depth) {
  if (--mElementBudget < 0) {
    Error("Descriptor Too Large");
    return false;
  }
  if (!source.mIsList) {
    out.reset(source.Duplicate());
    return true;
  }
  if (depth >= kMaxListDepth) {
    Error("Lists Nested Too Deeply");
    return false;
  }
  auto list = std::make_unique<ListDataElement>();
  for (const auto& element : static_cast<const ListDataElement&>(source).mElementVector) {
    list->mElementVector.emplace_back();
    if (!CopyCounted(*element, list->mElementVector.back(), depth + 1)) return false;
  }
  out = std::move(list);
  return true;
}

// Copies a list with every name replaced by its define, charging one unit per element added. An
// undefined name is an error here, unlike in DataToString. Defines such as B (A A) followed by C
// (B B) double with each line, and the budget stops such a chain.
bool FontData::ResolveList(const ListDataElement& source, ListDataElement& out, int depth) {
  if (depth >= kMaxListDepth) {
    Error("Lists Nested Too Deeply");
    return false;
  }
  for (const auto& element : source.mElementVector) {
    std::unique_ptr<DataElement> resolved;
    if (element->mIsList) {
      auto list = std::make_unique<ListDataElement>();
      if (!ResolveList(static_cast<const ListDataElement&>(*element), *list, depth + 1))
        return false;
      resolved = std::move(list);
    } else {
      const std::string& text = AsSingle(*element)->mValue;
      if (IsImmediateValue(text)) {
        resolved = std::make_unique<SingleDataElement>(UnquoteValue(text));
      } else {
        const DataElement* define = FindDefine(ToUpperAscii(text));
        if (!define) {
          Error("Unable to Dereference \"" + text + "\"");
          return false;
        }
        // Single defines keep their token text, list defines are stored already resolved.
        if (define->mIsList) {
          if (!CopyCounted(*define, resolved, depth + 1)) return false;
        } else {
          // A single define keeps its token text, so it is unquoted only here, on use.
          resolved = std::make_unique<SingleDataElement>(UnquoteValue(AsSingle(*define)->mValue));
        }
      }
    }
    if (--mElementBudget < 0) {
      Error("Descriptor Too Large");
      return false;
    }
    out.mElementVector.push_back(std::move(resolved));
  }
  return true;
}

// A bare name with no define is taken as literal text, so LayerSetImage Main font.png works
// without quotes. A name bound to a list is a type error.
bool FontData::DataToString(const DataElement& source, std::string& out) {
  const SingleDataElement* single = AsSingle(source);
  if (!single) return ParamError();
  const DataElement* define =
      IsImmediateValue(single->mValue) ? nullptr : FindDefine(ToUpperAscii(single->mValue));
  if (!define) {
    out = UnquoteValue(single->mValue);
    return true;
  }
  if (define->mIsList) return ParamError();
  out = UnquoteValue(AsSingle(*define)->mValue);
  return true;
}

// Accepts a list or the name of a list define, never an immediate value. The define is copied
// through CopyCounted, so each use of a large define is charged against the budget.
bool FontData::DataToList(const DataElement& source, ListDataElement& out) {
  if (source.mIsList) return ResolveList(static_cast<const ListDataElement&>(source), out, 0);
  const std::string& text = AsSingle(source)->mValue;
  if (IsImmediateValue(text)) return ParamError();
  const DataElement* define = FindDefine(ToUpperAscii(text));
  if (!define) {
    Error("Unable to Dereference \"" + text + "\"");
    return false;
  }
  if (!define->mIsList) return ParamError();
  std::unique_ptr<DataElement> copy;
  if (!CopyCounted(*define, copy, 0)) return false;
  out.mElementVector = std::move(static_cast<ListDataElement&>(*copy).mElementVector);
  return true;
}

bool FontData::ResolvedToStrings(const ListDataElement& list, std::vector<std::string>& out) {
  out.clear();
  for (const auto& element : list.mElementVector) {
    if (element->mIsList) return ParamError();
    out.push_back(AsSingle(*element)->mValue);
  }
  return true;
}

// Each text must parse as an int: "0x1F" gives 31 and "-5" gives -5, while "3.5" is a type error.
bool FontData::ResolvedToInts(const ListDataElement& list, std::vector<int>& out) {
  std::vector<std::string> texts;
  if (!ResolvedToStrings(list, texts)) return false;
  out.resize(texts.size());
  for (size_t i = 0; i < texts.size(); ++i)
    if (!ParseIntegerValue(texts[i], out[i])) return ParamError();
  return true;
}

bool FontData::DataToStringVector(const DataElement& source, std::vector<std::string>& out) {
  ListDataElement list;
  return DataToList(source, list) && ResolvedToStrings(list, out);
}

bool FontData::DataToIntVector(const DataElement& source, std::vector<int>& out) {
  ListDataElement list;
  return DataToList(source, list) && ResolvedToInts(list, out);
}

bool FontData::DataToDoubleVector(const DataElement& source, std::vector<double>& out) {
  std::vector<std::string> texts;
  if (!DataToStringVector(source, texts)) return false;
  out.resize(texts.size());
  for (size_t i = 0; i < texts.size(); ++i)
    if (!ParseDoubleValue(texts[i], out[i])) return ParamError();
  return true;
}

// ParamError reports and returns false, so a failed parse yields false with a message.
bool FontData::DataToInt(const DataElement& source, int& out) {
  std::string text;
  if (!DataToString(source, text)) return false;
  return ParseIntegerValue(text, out) || ParamError();
}

// Layers are found only by their own upper-cased names, never through defines.
bool FontData::DataToLayer(const DataElement& source, FontLayer*& out) {
  const SingleDataElement* single = AsSingle(source);
  if (!single) return ParamError();
  auto it = mFontLayerMap.find(ToUpperAscii(single->mValue));
  if (it == mFontLayerMap.end()) {
    Error("Undefined Layer");
    return false;
  }
  out = it->second;
  return true;
}

}  // namespace Zestral
