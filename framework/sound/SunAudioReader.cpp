/*
 * Converts Sun audio files to PCM: the header is checked against the file size, then mu-law bytes
 * are expanded to little-endian 16-bit samples or signed 8-bit bytes are flipped to unsigned, and
 * the resulting format must be playable.
 */
#include "framework/sound/SunAudioReader.h"
#include <cstring>
#include "framework/sound/ByteOrder.h"

namespace Zestral {
namespace {

constexpr uint32_t ENCODING_MULAW = 1;
constexpr uint32_t ENCODING_LINEAR_8 = 2;
constexpr uint32_t SIZE_UNKNOWN = 0xFFFFFFFF;

// Magnitude before the final scaling; the arithmetic is 16-bit, and the last row relies on its
// wrap-around.
int16_t MuLawMagnitude(int u) {
  if (u >= 0xF0) return static_cast<int16_t>((0xFF - u) * 2);
  if (u >= 0xE0) return static_cast<int16_t>((0xF7 - u) * 4);
  if (u >= 0xD0) return static_cast<int16_t>((0xEB - u) * 8);
  if (u >= 0xC0) return static_cast<int16_t>((0xDD - u) * 16);
  if (u >= 0xB0) return static_cast<int16_t>((0xCE - u) * 32);
  if (u >= 0xA0) return static_cast<int16_t>(12192 - 64 * u);
  if (u >= 0x90) return static_cast<int16_t>(22368 - 128 * u);
  if (u >= 0x81) return static_cast<int16_t>(-24864 - 256 * u);
  return 255;
}

}  // namespace

int16_t MuLawExpand(uint8_t byte) {
  // Setting the top bit maps both halves of the byte onto one table: 0x00 becomes 0x80, which
  // falls to 255, so it expands to 255 * 4 = 1020 and, being below 0x80, to -1020.
  const auto scaled = static_cast<int16_t>(MuLawMagnitude(byte | 0x80) * 4);
  return static_cast<int16_t>(byte >= 0x80 ? scaled : -scaled);
}

std::optional<PcmSound> ReadSunAudio(const uint8_t* data, size_t size) {
  if (size < 24 || std::memcmp(data, ".snd", 4) != 0) return std::nullopt;
  const uint32_t offset = ReadBe32(data + 4);
  uint32_t dataSize = ReadBe32(data + 8);
  const uint32_t encoding = ReadBe32(data + 12);
  PcmSound sound;
  // The top bit is masked off so the value fits a non-negative int.
  sound.format.rate = static_cast<int>(ReadBe32(data + 16) & 0x7FFFFFFF);
  sound.format.channels = static_cast<int>(ReadBe32(data + 20) & 0x7FFFFFFF);
  if (offset < 24 || offset > size) return std::nullopt;
  if (dataSize == SIZE_UNKNOWN) dataSize = static_cast<uint32_t>(size - offset);
  // The offset is already known to be at most size, so size - offset cannot wrap.
  if (dataSize > size - offset) return std::nullopt;
  const uint8_t* samples = data + offset;

  if (encoding == ENCODING_MULAW) {
    sound.format.bits = 16;
    sound.data.reserve(size_t(dataSize) * 2);
    for (uint32_t i = 0; i < dataSize; ++i) AppendLe(sound.data, static_cast<uint16_t>(MuLawExpand(samples[i])), 2);
  } else if (encoding == ENCODING_LINEAR_8) {
    sound.format.bits = 8;
    sound.data.reserve(dataSize);
    for (uint32_t i = 0; i < dataSize; ++i) sound.data.push_back(samples[i] ^ 0x80);  // signed -> unsigned
  } else {
    return std::nullopt;
  }
  // The rate and channel count are taken unchecked from the header, so this is where they are
  // validated.
  if (!Platform::IsPlayableFormat(sound.format) ||
      sound.data.size() < static_cast<size_t>(sound.format.BlockAlign()))
    return std::nullopt;
  return sound;
}

}  // namespace Zestral
