// Sound through the AudioOutput seam: volumes are kept here so that muting (which stacks:
// a minimised window and the player's own toggle are separate sources) can restore them.
#include "framework/app/AudioOutput.h"
#include "framework/app/ZestralApp.h"

namespace Zestral {

void ZestralApp::CreateSound() {
  if (!mAudio) mAudio = CreateAudioOutput();
}

void ZestralApp::PlaySample(int id, int pan) {
  if (mAudio) mAudio->PlaySample(id, pan);
}

void ZestralApp::PlaySample(int id) {
  if (mAudio) mAudio->PlaySample(id);
}

double ZestralApp::GetMasterVolume() { return mAudio ? mAudio->GetMasterVolume() : 0.0; }

void ZestralApp::SetMasterVolume(double volume) {
  mSfxVolume = volume;
  if (mAudio) mAudio->SetMasterVolume(volume);
}

void ZestralApp::SetMusicVolume(double volume) {
  mMusicVolume = volume;
  if (mAudio) mAudio->SetMusicVolume(IsMuted() ? 0.0 : volume);
}

void ZestralApp::SetSfxVolume(double volume) {
  mSfxVolume = volume;
  if (mAudio) mAudio->SetSfxVolume(IsMuted() ? 0.0 : volume);
}

void ZestralApp::Mute() {
  ++mMuteCount;
  SetMusicVolume(mMusicVolume);
  SetSfxVolume(mSfxVolume);
}

void ZestralApp::Unmute() {
  if (mMuteCount > 0) --mMuteCount;
  SetMusicVolume(mMusicVolume);
  SetSfxVolume(mSfxVolume);
}

void ZestralApp::UpdateMusic() {
  if (mAudio) mAudio->UpdateMusic();
}

void ZestralApp::StopMusic() {
  if (mAudio) mAudio->StopMusic();
}

}  // namespace Zestral
