#pragma once
#include <string>

// The framework keeps text in 8-bit Latin-1; the desktop speaks UTF-8.
namespace Platform {

std::string Latin1ToUtf8(const std::string& text);
// Characters beyond Latin-1, and malformed bytes, become '?'.
std::string Utf8ToLatin1(const std::string& text);

}  // namespace Platform
