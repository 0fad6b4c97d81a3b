#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/audio/PcmFormat.h"

namespace Zestral {

// The cached sound file: a RIFF/WAVE of "fmt " (16 bytes), "dep " (2-byte name length, the
// source's name as given to the loader, its FILETIME) and "data", packed with no pad bytes.
// Names longer than 65535 bytes are cut; the reader then no longer finds the source, so such a
// cache is simply never used.
std::vector<uint8_t> BuildCachedWave(const Platform::PcmFormat& format, const std::string& sourceName,
                                     uint64_t sourceFileTime, const uint8_t* pcm, size_t size);

// A plain 44-byte-header PCM WAVE ("fmt " and "data" only).
std::vector<uint8_t> BuildPlainWave(const Platform::PcmFormat& format, const uint8_t* pcm, size_t size);

// Where a sound's decoded copy is kept: the name's folder part, then "cached_", its base, ".wav".
std::string CachedSoundName(const std::string& name);

}  // namespace Zestral
