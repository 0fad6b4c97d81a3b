#pragma once
#include <cstdint>

namespace Platform {

// The layout of raw PCM sample data: 8-bit samples are unsigned (128 is silence), 16-bit signed,
// both little-endian and interleaved when stereo.
struct PcmFormat {
  int channels = 1;
  int rate = 22050;
  int bits = 16;

  int BlockAlign() const { return channels * bits / 8; }
  bool operator==(const PcmFormat&) const = default;
};

// Rates a voice can play at; sounds outside are refused rather than resampled absurdly.
constexpr int MIN_SAMPLE_RATE = 100;
constexpr int MAX_SAMPLE_RATE = 200000;

// Mono or stereo, 8 or 16 bits, a playable rate.
bool IsPlayableFormat(const PcmFormat& format);

// Sample mode flags, as the sound and music managers read and build them.
constexpr int SAMPLE_LOOP_OFF = 0x01;
constexpr int SAMPLE_LOOP_NORMAL = 0x02;
constexpr int SAMPLE_8BITS = 0x08;
constexpr int SAMPLE_16BITS = 0x10;
constexpr int SAMPLE_MONO = 0x20;
constexpr int SAMPLE_STEREO = 0x40;

}  // namespace Platform
