/*
 * Walks RIFF chunks in file order, letting "fmt " overwrite the default format and "dep " veto the
 * file, and stops at the first "data" chunk, so chunks after it are never read.
 */
#include "framework/sound/WaveReader.h"
#include <algorithm>
#include <cstring>
#include "framework/sound/ByteOrder.h"

namespace Zestral {
namespace {

constexpr size_t MAX_DEP_NAME = 255;

bool IsChunk(const uint8_t* at, const char* id) { return std::memcmp(at, id, 4) == 0; }

bool ReadFormat(const uint8_t* chunk, uint32_t size, Platform::PcmFormat& format) {
  // Only the fields needed to play are read; the byte rate and block align stored in the chunk are
  // ignored.
  if (size < 16 || ReadLe16(chunk) != 1) return false;  // PCM only
  format.channels = ReadLe16(chunk + 2);
  format.rate = static_cast<int>(ReadLe32(chunk + 4));
  format.bits = ReadLe16(chunk + 14);
  return true;
}

bool DependencyIsCurrent(const uint8_t* chunk, uint32_t size, const FileTimeLookup& fileTime) {
  if (size < 2) return false;
  const size_t nameLength = ReadLe16(chunk);
  // The chunk holds a 2-byte length, the name, then an 8-byte time, so it needs nameLength + 10
  // bytes.
  if (nameLength + 10 > size) return false;
  const std::string name(reinterpret_cast<const char*>(chunk + 2), std::min(nameLength, MAX_DEP_NAME));
  return fileTime(name) == ReadLe64(chunk + 2 + nameLength);
}

std::optional<PcmSound> ReadData(const uint8_t* chunk, uint32_t size, size_t available,
                                 const Platform::PcmFormat& format) {
  // A format from "fmt " with unusual channels, bits or rate fails here, at the data, not when it
  // was read.
  if (size > available || !Platform::IsPlayableFormat(format)) return std::nullopt;
  if (size < static_cast<uint32_t>(format.BlockAlign())) return std::nullopt;
  return PcmSound{format, std::vector<uint8_t>(chunk, chunk + size)};
}

}  // namespace

std::optional<PcmSound> ReadWave(const uint8_t* data, size_t size, const FileTimeLookup& fileTime) {
  if (size < 12 || !IsChunk(data, "RIFF") || !IsChunk(data + 8, "WAVE")) return std::nullopt;
  Platform::PcmFormat format;  // 22050 Hz, mono, 16-bit until told otherwise
  size_t pos = 12;
  // Checking pos <= size first keeps size - pos from wrapping after a padded step past the end.
  while (pos <= size && size - pos >= 8) {
    const uint8_t* header = data + pos;
    const uint32_t chunkSize = ReadLe32(header + 4);
    pos += 8;
    const size_t available = size - pos;
    // Its declared size is compared with what remains only inside ReadData.
    if (IsChunk(header, "data")) return ReadData(data + pos, chunkSize, available, format);
    if (chunkSize > available) return std::nullopt;
    if (IsChunk(header, "fmt ") && !ReadFormat(data + pos, chunkSize, format)) return std::nullopt;
    if (IsChunk(header, "dep ") && !DependencyIsCurrent(data + pos, chunkSize, fileTime))
      return std::nullopt;
    const bool padded = (chunkSize & 1) && !IsChunk(header, "dep ");
    pos += chunkSize + (padded ? 1 : 0);
  }
  return std::nullopt;  // the end came before any "data"
}

}  // namespace Zestral
