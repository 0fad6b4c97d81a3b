#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/audio/PcmFormat.h"

namespace Platform {

// What a voice plays: the sample's frames as signed 16-bit values (8-bit sounds widened), frozen,
// so the audio thread reads it while the main thread edits the sample itself. Kept at 16 bits
// rather than as floats: half the memory, and the mixer scales them as it reads.
struct SampleFrames {
  int channels = 1;
  int rate = 22050;
  uint32_t length = 0;            // frames
  uint32_t loopStart = 0;         // a looping voice repeats [loopStart, loopEnd)
  uint32_t loopEnd = 0;
  std::vector<int16_t> data;      // length * channels values
};

// A sound held in memory as raw PCM, with its mode and loop points. Lock gives the raw bytes;
// Unlock publishes them to voices started afterwards (voices already playing keep the old frames).
// A 16-bit sound keeps one copy of its bytes, its published frames, except while locked.
class Sample {
 public:
  // Data beyond the last whole frame is dropped.
  Sample(const PcmFormat& format, std::vector<uint8_t> pcm);

  const PcmFormat& Format() const { return format_; }
  int Mode() const;                      // SAMPLE_MONO/STEREO | SAMPLE_8BITS/16BITS | loop mode
  void SetLoopMode(int loopMode);        // SAMPLE_LOOP_OFF or SAMPLE_LOOP_NORMAL
  int DefaultFrequency() const { return format_.rate; }
  uint32_t Length() const { return frames_->length; }
  size_t ByteSize() const { return size_t(Length()) * format_.BlockAlign(); }

  uint8_t* Lock();
  const uint8_t* Data() const;
  void Unlock();

  // Clamped to the sample; an empty range loops the whole sample.
  void SetLoopPoints(uint32_t start, uint32_t end);

  std::shared_ptr<const SampleFrames> Frames() const { return frames_; }

 private:
  bool KeepsBytes() const { return format_.bits != 16; }
  // New frames from the raw bytes when they are held, else from the frames already published.
  void Publish();

  PcmFormat format_;
  std::vector<uint8_t> pcm_;  // the raw bytes of an 8-bit sound, or of any sound while locked
  bool locked_ = false;
  int loopMode_ = SAMPLE_LOOP_OFF;
  uint32_t loopStart_ = 0;
  uint32_t loopEnd_ = 0;
  std::shared_ptr<const SampleFrames> frames_;
};

}  // namespace Platform
