/*
 * CharWidth measures one character as a one-character string through StringWidth, so overriding
 * StringWidth alone changes both.
 */
#include "framework/font/Font.h"

namespace Zestral {

int Font::StringWidth(const std::string&) { return 0; }

int Font::CharWidth(char c) { return StringWidth(std::string(1, c)); }

void Font::DrawString(Graphics*, int, int, const std::string&, const Color&, const Rect&) {}

}  // namespace Zestral
