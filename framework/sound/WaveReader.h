#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "framework/sound/PcmSound.h"

namespace Zestral {

// A file's last-write time as a FILETIME value, 0 when it does not exist.
using FileTimeLookup = std::function<uint64_t(const std::string& name)>;

// Reads a RIFF/WAVE file of PCM samples. Chunks are walked until "data"; the format defaults to
// 22050 Hz mono 16-bit until a "fmt " chunk says otherwise. A "dep " chunk names the file this
// one was made from and that file's last-write time: the read fails unless `fileTime` gives the
// same time now, which is how a cached sound notices that its source changed.
// Fails, without reading past the end, on: a missing header, a chunk or name that does not fit
// the file or its chunk, a format other than PCM mono/stereo 8/16-bit at a playable rate, data
// shorter than its declared size or than one frame. Odd-sized chunks are followed by a pad byte,
// except "dep " (the cached layout packs it without one).
std::optional<PcmSound> ReadWave(const uint8_t* data, size_t size, const FileTimeLookup& fileTime);

}  // namespace Zestral
