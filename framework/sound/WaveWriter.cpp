/*
 * Serializes PCM into WAVE bytes: a "fmt " chunk, an optional unpadded "dep " chunk recording the
 * source name and time that ReadWave later checks, then the data; it also derives the cache file
 * name.
 */
#include "framework/sound/WaveWriter.h"
#include <algorithm>
#include "framework/sound/ByteOrder.h"

namespace Zestral {
namespace {

void AppendTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void AppendFormatChunk(std::vector<uint8_t>& out, const Platform::PcmFormat& format) {
  AppendTag(out, "fmt ");
  AppendLe(out, 16, 4);
  AppendLe(out, 1, 2);  // PCM
  AppendLe(out, format.channels, 2);
  AppendLe(out, format.rate, 4);
  AppendLe(out, uint64_t(format.BlockAlign()) * format.rate, 4);
  AppendLe(out, format.BlockAlign(), 2);
  AppendLe(out, format.bits, 2);
}

void AppendDataChunk(std::vector<uint8_t>& out, const uint8_t* pcm, size_t size) {
  AppendTag(out, "data");
  AppendLe(out, size, 4);
  out.insert(out.end(), pcm, pcm + size);
}

}  // namespace

std::vector<uint8_t> BuildCachedWave(const Platform::PcmFormat& format, const std::string& sourceName,
                                     uint64_t sourceFileTime, const uint8_t* pcm, size_t size) {
  // The length field is 2 bytes, so longer names are cut to fit it.
  const size_t nameLength = std::min<size_t>(sourceName.size(), 0xFFFF);
  std::vector<uint8_t> out;
  // 62 fixed bytes: 12 of RIFF header, 24 of fmt, 8 of dep header, 2 of length, 8 of time and 8 of
  // data header.
  out.reserve(62 + nameLength + size);
  AppendTag(out, "RIFF");
  // The RIFF size excludes its own 8-byte header, hence 62 - 8 = 54.
  AppendLe(out, 54 + nameLength + size, 4);
  AppendTag(out, "WAVE");
  AppendFormatChunk(out, format);
  AppendTag(out, "dep ");
  AppendLe(out, nameLength + 10, 4);
  AppendLe(out, nameLength, 2);
  out.insert(out.end(), sourceName.begin(), sourceName.begin() + nameLength);
  AppendLe(out, sourceFileTime, 8);
  AppendDataChunk(out, pcm, size);
  return out;
}

std::vector<uint8_t> BuildPlainWave(const Platform::PcmFormat& format, const uint8_t* pcm, size_t size) {
  std::vector<uint8_t> out;
  out.reserve(44 + size);
  AppendTag(out, "RIFF");
  AppendLe(out, 36 + size, 4);
  AppendTag(out, "WAVE");
  AppendFormatChunk(out, format);
  AppendDataChunk(out, pcm, size);
  return out;
}

std::string CachedSoundName(const std::string& name) {
  const size_t slash = name.find_last_of("\\/");
  const size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
  // For example "sfx/boom" becomes "sfx/cached_boom.wav"; a name without a slash gets the prefix
  // at its start.
  return name.substr(0, baseStart) + "cached_" + name.substr(baseStart) + ".wav";
}

}  // namespace Zestral
