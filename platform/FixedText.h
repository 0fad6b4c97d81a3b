#pragma once
#include <cstddef>
#include <cstdint>

namespace Platform {

// Text built in a buffer the caller owns, without allocating, so that a signal handler can use
// it. What does not fit is dropped.
class FixedText {
 public:
  FixedText(char* buffer, size_t capacity) : mBuffer(buffer), mCapacity(capacity) {}

  void Add(const char* text);
  void Add(const char* text, size_t length);
  void Add(char c) { Add(&c, 1); }
  // Upper-case hexadecimal, zero-padded to at least `digits`.
  void Hex(uint64_t value, int digits = 1);
  void LowerHex(uint64_t value);
  void Dec(uint64_t value);

  const char* Data() const { return mBuffer; }
  size_t Length() const { return mLength; }
  void Clear() { mLength = 0; }

 private:
  void Digits(uint64_t value, unsigned base, int minDigits, const char* alphabet);

  char* mBuffer;
  size_t mCapacity;
  size_t mLength = 0;
};

// strlen, spelled out for code that must stay async-signal-safe.
size_t TextLength(const char* text);

}  // namespace Platform
