/*
 * Wraps one mixer voice: volume is always sent as the manager's volume times the instance's, Play
 * and Stop both rewind the voice, and a finished auto-release instance is only released when
 * IsReleased next polls it.
 */
#include "framework/sound/MixerSoundInstance.h"
#include "framework/sound/MixerSoundManager.h"
#include "framework/sound/VolumeConversion.h"

namespace Zestral {

MixerSoundInstance::MixerSoundInstance(const MixerSoundManager& manager, Platform::Mixer& mixer, int voice)
    : manager_(manager), mixer_(mixer), voice_(voice) {}

MixerSoundInstance::~MixerSoundInstance() { mixer_.RemoveVoice(voice_); }

void MixerSoundInstance::Release() {
  Stop();
  released_ = true;
}

void MixerSoundInstance::SetVolume(double volume) {
  volume_ = volume;
  ApplyVolume();
}

void MixerSoundInstance::ApplyVolume() {
  mixer_.SetVolume(voice_, VolumeToHundredthsDb(manager_.Volume() * volume_));
}

void MixerSoundInstance::SetPan(int pan) { mixer_.SetPan(voice_, pan); }

bool MixerSoundInstance::Play(bool looping, bool autoRelease) {
  Stop();
  hasPlayed_ = true;
  autoRelease_ = autoRelease;
  mixer_.Play(voice_, looping);
  return true;
}

void MixerSoundInstance::Stop() {
  mixer_.Stop(voice_);
  mixer_.SetPosition(voice_, 0);
  // Clearing the flag means a stopped instance stays alive until Release, even if it was played
  // with auto release.
  autoRelease_ = false;
}

bool MixerSoundInstance::IsPlaying() { return hasPlayed_ && mixer_.IsPlaying(voice_); }

bool MixerSoundInstance::IsReleased() {
  if (!released_ && autoRelease_ && hasPlayed_ && !mixer_.IsPlaying(voice_)) Release();
  return released_;
}

}  // namespace Zestral
