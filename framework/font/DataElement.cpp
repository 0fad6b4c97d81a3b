/*
 * Deep-copies a list by duplicating each child in order, so the copy shares no elements with the
 * source.
 */
#include "framework/font/DataElement.h"

namespace Zestral {

DataElement* ListDataElement::Duplicate() const {
  auto* copy = new ListDataElement();
  copy->mElementVector.reserve(mElementVector.size());
  for (const auto& element : mElementVector)
    copy->mElementVector.emplace_back(element->Duplicate());
  return copy;
}

}  // namespace Zestral
