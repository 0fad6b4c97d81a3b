#include "platform/audio/Sample.h"
#include <algorithm>

namespace Platform {

bool IsPlayableFormat(const PcmFormat& format) {
  return (format.channels == 1 || format.channels == 2) && (format.bits == 8 || format.bits == 16) &&
         format.rate >= MIN_SAMPLE_RATE && format.rate <= MAX_SAMPLE_RATE;
}

Sample::Sample(const PcmFormat& format, std::vector<uint8_t> pcm) : format_(format), pcm_(std::move(pcm)) {
  const size_t align = std::max(1, format_.BlockAlign());
  pcm_.resize(pcm_.size() / align * align);
  loopEnd_ = Length();
  Publish();
}

int Sample::Mode() const {
  return (format_.channels == 1 ? SAMPLE_MONO : SAMPLE_STEREO) |
         (format_.bits == 8 ? SAMPLE_8BITS : SAMPLE_16BITS) | loopMode_;
}

void Sample::SetLoopMode(int loopMode) {
  loopMode_ = loopMode & (SAMPLE_LOOP_OFF | SAMPLE_LOOP_NORMAL);
}

uint32_t Sample::Length() const {
  const size_t align = std::max(1, format_.BlockAlign());
  return static_cast<uint32_t>(pcm_.size() / align);
}

void Sample::Unlock() { Publish(); }

void Sample::SetLoopPoints(uint32_t start, uint32_t end) {
  const uint32_t length = Length();
  end = std::min(end, length);
  start = std::min(start, end);
  if (start == end) {
    start = 0;
    end = length;
  }
  loopStart_ = start;
  loopEnd_ = end;
  Publish();
}

void Sample::Publish() {
  auto frames = std::make_shared<SampleFrames>();
  frames->channels = format_.channels;
  frames->rate = format_.rate;
  frames->length = Length();
  frames->loopStart = loopStart_;
  frames->loopEnd = loopEnd_;
  const size_t values = size_t(frames->length) * format_.channels;
  frames->data.resize(values);
  if (format_.bits == 8) {
    for (size_t i = 0; i < values; ++i) frames->data[i] = (int(pcm_[i]) - 128) / 128.0f;
  } else {
    for (size_t i = 0; i < values; ++i) {
      const auto s = static_cast<int16_t>(pcm_[2 * i] | (pcm_[2 * i + 1] << 8));
      frames->data[i] = s / 32768.0f;
    }
  }
  frames_ = std::move(frames);
}

}  // namespace Platform
