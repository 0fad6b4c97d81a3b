/*
 * Converts between Latin-1 and UTF-8: each Latin-1 byte is the code point of the same value, so
 * ASCII passes through and 0x80..0xFF take two bytes.
 */
#include "platform/Latin1.h"

#include <cstdint>

namespace Platform {

std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // For example, 0xE9 becomes 0xC3 0xA9: its top two bits join the 0xC0 lead and its low six
      // bits join the 0x80 continuation byte.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string Utf8ToLatin1(const std::string& text, bool dropForeign) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    bool valid = length > 0 && i + length <= text.size();
    // The lead byte keeps its low 7 - length bits (0x7F >> length). For example, C3 A9 starts at
    // 0x03 and ends at (0x03 << 6) | 0x29 = 0xE9.
    uint32_t code = length == 1 ? lead : (lead & (0x7F >> length));
    for (int k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      valid = (c & 0xC0) == 0x80;
      code = (code << 6) | (c & 0x3F);
    }
    if (!valid) {
      if (!dropForeign) out += '?';
      // A bad sequence costs only its lead byte, so decoding picks up again at the next byte.
      ++i;
      continue;
    }
    if (code <= 0xFF) out += static_cast<char>(code);
    else if (!dropForeign) out += '?';
    i += length;
  }
  return out;
}

}  // namespace Platform
