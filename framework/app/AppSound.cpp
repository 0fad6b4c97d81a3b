// Sound effects and music. The volumes are kept here so that muting, which stacks (a minimised
// window and the player's own toggle are separate sources), can put them back.
#include <cstdio>

#include "framework/app/ZestralApp.h"
#include "framework/sound/MixerMusicInterface.h"
#include "framework/sound/MixerSoundManager.h"
#include "platform/Backend.h"
#include "platform/audio/AudioEngine.h"
#include "platform/headless/HeadlessAudio.h"

namespace Zestral {

void ZestralApp::CreateSound() {
  if (mSoundManager && mMusicInterface) return;
  if (!mAudioEngine) {
    mAudioEngine = Platform::GetBackend().IsHeadless() ? Platform::AudioEngine::OpenHeadless()
                                                       : Platform::AudioEngine::OpenDevice();
    // The game runs on without sound; the reason is for whoever wonders why.
    if (!mAudioEngine->HasOutput())
      std::fprintf(stderr, "No sound: %s\n", mAudioEngine->OpenError().c_str());
  }
  if (!mSoundManager) mSoundManager = new MixerSoundManager(mAudioEngine.get());
  if (!mMusicInterface) mMusicInterface = new MixerMusicInterface(*mAudioEngine);
}

void ZestralApp::DestroySound() {
  delete mMusicInterface;
  mMusicInterface = nullptr;
  delete mSoundManager;
  mSoundManager = nullptr;
  mAudioEngine.reset();
}

void ZestralApp::PlaySample(int id, int pan) {
  if (!mSoundManager) return;
  if (SoundInstance* sound = mSoundManager->GetSoundInstance(id)) {
    sound->SetPan(pan);
    sound->Play(false, true);
  }
}

void ZestralApp::PlaySample(int id) {
  if (!mSoundManager) return;
  if (SoundInstance* sound = mSoundManager->GetSoundInstance(id)) sound->Play(false, true);
}

double ZestralApp::GetMasterVolume() {
  return mSoundManager ? mSoundManager->GetMasterVolume() : 0.0;
}

void ZestralApp::SetMasterVolume(double volume) {
  mSfxVolume = volume;
  if (mSoundManager) mSoundManager->SetMasterVolume(volume);
}

void ZestralApp::SetMusicVolume(double volume) {
  mMusicVolume = volume;
  if (mMusicInterface) mMusicInterface->SetVolume(IsMuted() ? 0.0 : volume);
}

void ZestralApp::SetSfxVolume(double volume) {
  mSfxVolume = volume;
  if (mSoundManager) mSoundManager->SetVolume(IsMuted() ? 0.0 : volume);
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
  if (mMusicInterface) mMusicInterface->Update();
}

void ZestralApp::StopMusic() {
  if (mMusicInterface) mMusicInterface->StopAllMusic();
}

// Nothing pulls a headless engine's output, so without this its sounds would never end and their
// channels never free. Each update stands for its interval of audio (441 frames per 10 ms); the
// remainder carries over so that an interval of no whole number of frames does not drift.
void ZestralApp::AdvanceHeadlessAudio() {
  Platform::HeadlessAudio* output = mAudioEngine ? mAudioEngine->Headless() : nullptr;
  if (!output) return;
  const int64_t due = int64_t{Platform::MIX_RATE} * mFrameTime + mAudioFrameRemainder;
  output->Pull(static_cast<int>(due / 1000));
  mAudioFrameRemainder = static_cast<int>(due % 1000);
}

}  // namespace Zestral
