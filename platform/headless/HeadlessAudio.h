#pragma once
#include <cstdint>
#include <vector>
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

namespace Platform {

// An output without a device: the mixer renders only when Pull asks, so tests hear exactly the
// frames they request, in step with the updates they run.
class HeadlessAudio : public AudioOutput {
 public:
  explicit HeadlessAudio(Mixer& mixer) : mixer_(mixer) {}
  // The next `frames` stereo frames, interleaved left/right.
  std::vector<int16_t> Pull(int frames);

 private:
  Mixer& mixer_;
};

}  // namespace Platform
