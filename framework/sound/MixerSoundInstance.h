#pragma once
#include "framework/sound/SoundInstance.h"
#include "platform/audio/Mixer.h"

namespace Zestral {

class MixerSoundManager;

// A sound instance as one mixer voice over the loaded sample's frames.
class MixerSoundInstance : public SoundInstance {
 public:
  // Takes ownership of the voice.
  MixerSoundInstance(const MixerSoundManager& manager, Platform::Mixer& mixer, int voice);
  ~MixerSoundInstance() override;
  MixerSoundInstance(const MixerSoundInstance&) = delete;
  MixerSoundInstance& operator=(const MixerSoundInstance&) = delete;

  void Release() override;
  void SetVolume(double volume) override;
  void SetPan(int pan) override;
  bool Play(bool looping, bool autoRelease) override;
  void Stop() override;
  bool IsPlaying() override;
  bool IsReleased() override;

  // Applies the instance's volume under the manager's current one.
  void ApplyVolume();

 private:
  const MixerSoundManager& manager_;
  Platform::Mixer& mixer_;
  int voice_;
  bool autoRelease_ = false;
  bool hasPlayed_ = false;
  bool released_ = false;
  double volume_ = 1.0;
};

}  // namespace Zestral
