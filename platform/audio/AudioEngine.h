#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

namespace Platform {

class HeadlessAudio;

// The process's sound system: the mixer and the output it feeds. The sound and music managers
// share one engine, which must outlive them.
class AudioEngine {
 public:
  // On the default audio device; an engine without output when there is none, so the game runs
  // silently.
  static std::unique_ptr<AudioEngine> OpenDevice();
  // Mixing into a buffer read through Headless().
  static std::unique_ptr<AudioEngine> OpenHeadless();
  ~AudioEngine();

  bool HasOutput() const { return output_ != nullptr; }
  // Why a device engine has no output, as the system said.
  const std::string& OpenError() const { return openError_; }
  Mixer& GetMixer() { return *mixer_; }
  HeadlessAudio* Headless() { return headless_; }

 private:
  AudioEngine();

  // Declared first so the output, which renders from it, is closed before it goes.
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioOutput> output_;
  HeadlessAudio* headless_ = nullptr;
  std::string openError_;
};

}  // namespace Platform
