#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include "framework/sound/PcmSound.h"

namespace Zestral {

// The 16-bit value of one 8-bit mu-law byte, by the game's own expansion table.
int16_t MuLawExpand(uint8_t byte);

// Reads a Sun audio (".au") file: ".snd", then big-endian data offset, data size, encoding,
// rate and channels. Encoding 1 (mu-law) becomes 16-bit samples; encoding 2 (signed 8-bit
// linear) becomes the unsigned 8-bit layout of PcmFormat. A data size of 0xFFFFFFFF means "to
// the end of the file". Fails on other encodings, an offset or size outside the file, an
// unplayable rate or channel count, or no whole frame of data.
std::optional<PcmSound> ReadSunAudio(const uint8_t* data, size_t size);

}  // namespace Zestral
