#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/audio/PcmFormat.h"

namespace Platform {

// What a voice plays: the sample's frames converted to floats in -1..1, frozen, so the audio
// thread reads it while the main thread edits the sample itself.
struct SampleFrames {
  int channels = 1;
  int rate = 22050;
  uint32_t length = 0;            // frames
  uint32_t loopStart = 0;         // a looping voice repeats [loopStart, loopEnd)
  uint32_t loopEnd = 0;
  std::vector<float> data;        // length * channels values
};

// A sound held in memory as raw PCM, with its mode and loop points. Lock gives the raw bytes;
// Unlock publishes them to voices started afterwards (voices already playing keep the old frames).
class Sample {
 public:
  // Data beyond the last whole frame is dropped.
  Sample(const PcmFormat& format, std::vector<uint8_t> pcm);

  const PcmFormat& Format() const { return format_; }
  int Mode() const;                      // SAMPLE_MONO/STEREO | SAMPLE_8BITS/16BITS | loop mode
  void SetLoopMode(int loopMode);        // SAMPLE_LOOP_OFF or SAMPLE_LOOP_NORMAL
  int DefaultFrequency() const { return format_.rate; }
  uint32_t Length() const;               // frames
  size_t ByteSize() const { return pcm_.size(); }

  uint8_t* Lock() { return pcm_.data(); }
  const uint8_t* Data() const { return pcm_.data(); }
  void Unlock();

  // Clamped to the sample; an empty range loops the whole sample.
  void SetLoopPoints(uint32_t start, uint32_t end);

  std::shared_ptr<const SampleFrames> Frames() const { return frames_; }

 private:
  void Publish();

  PcmFormat format_;
  std::vector<uint8_t> pcm_;
  int loopMode_ = SAMPLE_LOOP_OFF;
  uint32_t loopStart_ = 0;
  uint32_t loopEnd_ = 0;
  std::shared_ptr<const SampleFrames> frames_;
};

}  // namespace Platform
