#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Zestral {

// A value of the font descriptor language: a single text or an ordered list of values.
class DataElement {
 public:
  explicit DataElement(bool isList) : mIsList(isList) {}
  DataElement(const DataElement&) = delete;
  DataElement& operator=(const DataElement&) = delete;
  virtual ~DataElement() = default;

  // A new deep copy; the caller owns it.
  virtual DataElement* Duplicate() const = 0;

  bool mIsList;
};

class SingleDataElement : public DataElement {
 public:
  SingleDataElement() : DataElement(false) {}
  explicit SingleDataElement(std::string value) : DataElement(false), mValue(std::move(value)) {}
  DataElement* Duplicate() const override { return new SingleDataElement(mValue); }

  std::string mValue;
};

class ListDataElement : public DataElement {
 public:
  ListDataElement() : DataElement(true) {}
  DataElement* Duplicate() const override;

  // Owned; destroying the list destroys them.
  std::vector<std::unique_ptr<DataElement>> mElementVector;
};

}  // namespace Zestral
