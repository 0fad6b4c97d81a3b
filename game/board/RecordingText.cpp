/*
 * Converts a bit stream to and from printable text, so that a recording can travel inside a saved
 * game. Decoding is tolerant and reports through a flag whether the text was exact.
 */
#include "game/board/RecordingText.h"

#include <cstdio>

namespace Saltmere {

const char RECORDING_ALPHABET[65] =
    ".-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

namespace {

int AlphabetValue(char c) {
  for (int i = 0; i < 64; ++i)
    if (RECORDING_ALPHABET[i] == c) return i;
  return -1;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string RecordingToText(const Zestral::Buffer& stream) {
  char count[16];
  // A 14-bit stream gives "0000000E" followed by three characters carrying 6, 6 and 2 bits.
  std::snprintf(count, sizeof count, "%08X", static_cast<unsigned>(stream.BitCount()));
  std::string text = count;
  for (uint64_t bit = 0; bit < stream.BitCount(); bit += 6) {
    int value = 0;
    for (int i = 0; i < 6; ++i)
      if (stream.BitAt(bit + i)) value |= 1 << i;
    text += RECORDING_ALPHABET[value];
  }
  return text;
}

Zestral::Buffer RecordingFromText(const std::string& text, bool* clean) {
  Zestral::Buffer stream;
  bool ok = true;
  // Any text of three characters or fewer, whatever it holds, counts as clean and empty.
  if (text.size() <= 3) {
    if (clean) *clean = true;
    return stream;
  }
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) {
    int digit = i < text.size() ? HexValue(text[i]) : -1;
    if (digit < 0) {
      ok = false;
      digit = 0;
    }
    bits = bits * 16 + static_cast<uint64_t>(digit);
  }
  size_t i = 8;
  // Stops once the count is reached, so extra characters stay unread and are caught below.
  for (; i < text.size() && stream.BitCount() < bits; ++i) {
    int value = AlphabetValue(text[i]);
    if (value < 0) {
      ok = false;
      value = 0;
    }
    uint64_t left = bits - stream.BitCount();
    // The last character contributes only the bits still owed, such as 2 in the 14-bit example.
    stream.WriteBits(static_cast<uint32_t>(value), left < 6 ? static_cast<int>(left) : 6);
  }
  if (stream.BitCount() < bits || i < text.size()) ok = false;
  if (clean) *clean = ok;
  return stream;
}

}  // namespace Saltmere
