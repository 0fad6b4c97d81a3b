/*
 * Appends text and numbers to the caller's buffer with no allocation, stopping silently once its
 * capacity is reached; numbers are spelled digit by digit in any base.
 */
#include "platform/FixedText.h"

namespace Platform {

size_t TextLength(const char* text) {
  size_t n = 0;
  while (text && text[n]) ++n;
  return n;
}

void FixedText::Add(const char* text) { Add(text, TextLength(text)); }

void FixedText::Add(const char* text, size_t length) {
  for (size_t i = 0; i < length && mLength < mCapacity; ++i) mBuffer[mLength++] = text[i];
}

void FixedText::Digits(uint64_t value, unsigned base, int minDigits, const char* alphabet) {
  char digits[24];
  int n = 0;
  // Digits are collected lowest first and then written in reverse, so Hex(0x2A, 4) collects "A2",
  // pads it to "A200" and writes "002A".
  do {
    digits[n++] = alphabet[value % base];
    value /= base;
  } while (value != 0);
  while (n < minDigits && n < static_cast<int>(sizeof digits)) digits[n++] = '0';
  while (n > 0) Add(digits[--n]);
}

void FixedText::Hex(uint64_t value, int digits) { Digits(value, 16, digits, "0123456789ABCDEF"); }

void FixedText::LowerHex(uint64_t value) { Digits(value, 16, 1, "0123456789abcdef"); }

void FixedText::Dec(uint64_t value) { Digits(value, 10, 1, "0123456789"); }

}  // namespace Platform
