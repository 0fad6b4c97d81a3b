#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

namespace Platform {

// The default SDL2 audio device at 44 100 Hz stereo 16-bit, pulling from the mixer in SDL's
// callback on the audio thread.
class SdlAudio : public AudioOutput {
 public:
  // Null when SDL has no audio device to give; `error` then holds SDL's reason.
  static std::unique_ptr<SdlAudio> Open(Mixer& mixer, std::string& error);
  ~SdlAudio() override;

 private:
  SdlAudio(Mixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, uint8_t* stream, int bytes);

  Mixer& mixer_;
  uint32_t device_ = 0;
};

}  // namespace Platform
