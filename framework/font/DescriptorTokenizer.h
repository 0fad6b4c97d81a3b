#pragma once
#include <string>

#include "framework/font/DataElement.h"

namespace Zestral {

// Lists may nest this deep and no deeper, so that copying and freeing them stays shallow.
constexpr int kMaxListDepth = 64;

// Splits one command's text into values: separators are blanks, newlines and commas outside
// quotes; '(' and ')' open and close nested lists; a backslash takes the next character as it
// is. Quote characters stay in the token text. On failure `error` holds the reason and the
// result is false.
bool TokenizeCommand(const std::string& text, ListDataElement& out, std::string& error);

}  // namespace Zestral
