#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Zestral {

// A bit stream: bit k is bit (k mod 8) of byte (k div 8); values are written least significant
// bit first, and a zero byte is appended each time the write position reaches a byte boundary.
// The game recording, the saved game and the score upload share it.
class Buffer {
 public:
  void Clear();
  void WriteBits(uint32_t value, int bits);  // bits 0..32
  void WriteByte(uint8_t value) { WriteBits(value, 8); }
  void WriteLong(uint32_t value) { WriteBits(value, 32); }  // four bytes, little-endian
  void WriteBoolean(bool value) { WriteBits(value ? 1 : 0, 1); }

  // Reading never runs past the written bits: missing bits read as 0.
  uint32_t ReadBits(int bits);
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadBits(8)); }
  uint32_t ReadLong() { return ReadBits(32); }
  bool AtEnd() const { return mReadPos >= mBitCount; }
  void SeekRead(uint64_t bit) { mReadPos = bit; }
  bool BitAt(uint64_t bit) const;

  uint64_t BitCount() const { return mBitCount; }
  const std::vector<uint8_t>& Bytes() const { return mBytes; }
  std::string ToHex() const;  // the bytes as uppercase hexadecimal

 private:
  std::vector<uint8_t> mBytes;
  uint64_t mBitCount = 0;
  uint64_t mReadPos = 0;
};

}  // namespace Zestral
