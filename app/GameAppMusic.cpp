// Music: one module loaded as two songs, so that a cue can fade one copy in while the other
// fades out.
#include "app/GameApp.h"
#include "framework/sound/MusicInterface.h"

namespace Saltmere {

namespace {

constexpr int kSongs[2] = {0, 1};
constexpr double kFadeOutSpeed = 0.004;
constexpr double kFadeInSpeed = 0.002;

}  // namespace

void GameApp::PlayMusicCue(int order, bool fade) {
  if (!mMusicInterface || mQuietLevelStart) return;
  for (int song : kSongs) {
    if (fade)
      mMusicInterface->FadeOut(song, true, kFadeOutSpeed);
    else
      mMusicInterface->StopMusic(song);
  }
  mMusicSlot = 1 - mMusicSlot;
  if (fade)
    mMusicInterface->FadeIn(kSongs[mMusicSlot], order, kFadeInSpeed, false);
  else
    mMusicInterface->PlayMusic(kSongs[mMusicSlot], order, false);
}

void GameApp::FadeOutMusic() {
  if (!mMusicInterface) return;
  for (int song : kSongs) mMusicInterface->FadeOut(song, true, kFadeOutSpeed);
}

// The player's setting is kept as it is (and stored so); only what the music interface is
// given carries the gain.
void GameApp::SetMusicVolume(double volume) {
  ZestralApp::SetMusicVolume(volume);
  if (mMusicInterface && !IsMuted()) mMusicInterface->SetVolume(volume * MUSIC_GAIN);
}

}  // namespace Saltmere
