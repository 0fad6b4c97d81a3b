#pragma once
#include <string>

// The framework keeps text in 8-bit Latin-1; the desktop speaks UTF-8.
namespace Platform {

std::string Latin1ToUtf8(const std::string& text);
// Characters beyond Latin-1, and malformed bytes, become '?', or are left out with dropForeign
// (typed text, where a '?' the user did not type would be wrong).
std::string Utf8ToLatin1(const std::string& text, bool dropForeign = false);

}  // namespace Platform
