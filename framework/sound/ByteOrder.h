#pragma once
#include <cstdint>
#include <vector>

// Fixed-order integer access for the sound file formats (WAVE is little-endian, Sun audio big).
namespace Zestral {

inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadLe32(const uint8_t* p) { return ReadLe16(p) | (uint32_t(ReadLe16(p + 2)) << 16); }
inline uint64_t ReadLe64(const uint8_t* p) { return ReadLe32(p) | (uint64_t(ReadLe32(p + 4)) << 32); }
inline uint32_t ReadBe32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline void AppendLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace Zestral
