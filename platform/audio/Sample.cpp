/*
 * Keeps a sound's raw PCM and publishes immutable SampleFrames snapshots for voices to play. An
 * 8-bit sound always keeps its bytes. A 16-bit sound drops them after Unlock and copies them back
 * from its frames on Lock, since those frames hold the same values. Each Unlock or SetLoopPoints
 * builds a new shared snapshot, so voices holding an older one keep it.
 */
#include "platform/audio/Sample.h"
#include <algorithm>
#include <bit>
#include <cstring>

namespace Platform {

bool IsPlayableFormat(const PcmFormat& format) {
  return (format.channels == 1 || format.channels == 2) && (format.bits == 8 || format.bits == 16) &&
         format.rate >= MIN_SAMPLE_RATE && format.rate <= MAX_SAMPLE_RATE;
}

// A 16-bit sound's frames are its bytes, as this machine reads them.
static_assert(std::endian::native == std::endian::little);

Sample::Sample(const PcmFormat& format, std::vector<uint8_t> pcm) : format_(format), pcm_(std::move(pcm)) {
  // Kept at least 1, so a zero block size cannot divide by zero.
  const size_t align = std::max(1, format_.BlockAlign());
  // Trailing partial frames are cut; for example, 10 bytes of 16-bit stereo (align 4) become 8.
  pcm_.resize(pcm_.size() / align * align);
  loopEnd_ = static_cast<uint32_t>(pcm_.size() / align);
  // Marked locked so Unlock publishes from pcm_ and then, for a 16-bit sound, frees it.
  locked_ = true;  // the bytes are here once, for the first frames
  Unlock();
}

int Sample::Mode() const {
  return (format_.channels == 1 ? SAMPLE_MONO : SAMPLE_STEREO) |
         (format_.bits == 8 ? SAMPLE_8BITS : SAMPLE_16BITS) | loopMode_;
}

void Sample::SetLoopMode(int loopMode) {
  // Bits other than the two loop flags are dropped.
  loopMode_ = loopMode & (SAMPLE_LOOP_OFF | SAMPLE_LOOP_NORMAL);
}

uint8_t* Sample::Lock() {
  // An unlocked 16-bit sound holds no bytes, so they are rebuilt from the published 16-bit frames;
  // the little-endian assert makes that copy exact.
  if (!locked_ && !KeepsBytes()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(frames_->data.data());
    pcm_.assign(bytes, bytes + ByteSize());
  }
  locked_ = true;
  return pcm_.data();
}

const uint8_t* Sample::Data() const {
  if (locked_ || KeepsBytes()) return pcm_.data();
  return reinterpret_cast<const uint8_t*>(frames_->data.data());
}

void Sample::Unlock() {
  Publish();
  // Swapping with an empty vector frees the capacity, not just the size.
  if (locked_ && !KeepsBytes()) std::vector<uint8_t>().swap(pcm_);
  locked_ = false;
}

void Sample::SetLoopPoints(uint32_t start, uint32_t end) {
  const uint32_t length = Length();
  end = std::min(end, length);
  start = std::min(start, end);
  // An empty range means the whole sample; for example, with length 100, (300, 200) clamps to
  // (100, 100) and becomes 0..100.
  if (start == end) {
    start = 0;
    end = length;
  }
  loopStart_ = start;
  loopEnd_ = end;
  // Republished so voices started from now on use the new loop points.
  Publish();
}

void Sample::Publish() {
  auto frames = std::make_shared<SampleFrames>();
  frames->channels = format_.channels;
  frames->rate = format_.rate;
  if (locked_ || KeepsBytes()) {
    const size_t align = std::max(1, format_.BlockAlign());
    frames->length = static_cast<uint32_t>(pcm_.size() / align);
    frames->data.resize(size_t(frames->length) * format_.channels);
    if (format_.bits == 8) {
      // Unsigned 8-bit values are centred and widened: 128 becomes 0, 0 becomes -32768, and 255
      // becomes 32512.
      for (size_t i = 0; i < frames->data.size(); ++i) frames->data[i] = static_cast<int16_t>((int(pcm_[i]) - 128) * 256);
    } else if (!frames->data.empty()) {  // an empty sample has no buffer to copy from
      std::memcpy(frames->data.data(), pcm_.data(), frames->data.size() * sizeof(int16_t));
    }
  } else {
    // Without held bytes, the previous frames' data is copied unchanged; only the loop points can
    // differ.
    frames->length = frames_->length;
    frames->data = frames_->data;
  }
  frames->loopStart = loopStart_;
  frames->loopEnd = loopEnd_;
  frames_ = std::move(frames);
}

}  // namespace Platform
