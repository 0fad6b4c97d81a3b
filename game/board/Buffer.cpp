/*
 * Appends and reads bits one at a time through a byte vector, keeping separate write and read
 * positions.
 */
#include "game/board/Buffer.h"

namespace Zestral {

void Buffer::Clear() {
  mBytes.clear();
  mBitCount = 0;
  mReadPos = 0;
}

void Buffer::WriteBits(uint32_t value, int bits) {
  // Counts above 32 are cut to 32.
  for (int i = 0; i < bits && i < 32; ++i) {
    if (mBitCount % 8 == 0) mBytes.push_back(0);
    if ((value >> i) & 1u) mBytes.back() |= static_cast<uint8_t>(1u << (mBitCount % 8));
    ++mBitCount;
  }
}

bool Buffer::BitAt(uint64_t bit) const {
  // Bits at or past the write position read as false.
  return bit < mBitCount && ((mBytes[bit / 8] >> (bit % 8)) & 1u);
}

uint32_t Buffer::ReadBits(int bits) {
  uint32_t value = 0;
  for (int i = 0; i < bits && i < 32; ++i) {
    if (BitAt(mReadPos)) value |= 1u << i;
    if (mReadPos < mBitCount) ++mReadPos;
  }
  return value;
}

std::string Buffer::ToHex() const {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(mBytes.size() * 2);
  for (uint8_t b : mBytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace Zestral
