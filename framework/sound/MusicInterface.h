#pragma once
#include <string>

namespace Zestral {

// The framework's music player: songs registered under integer ids, each with its own volume
// that fades a step on every Update, so one song can fade out while another fades in. The base
// plays nothing, for applications without music.
class MusicInterface {
 public:
  virtual ~MusicInterface() = default;
  virtual bool LoadMusic(int /*songId*/, const std::string& /*fileName*/) { return false; }
  virtual void PlayMusic(int /*songId*/, int /*order*/, bool /*noLoop*/) {}
  virtual void StopMusic(int /*songId*/) {}
  virtual void PauseMusic(int /*songId*/) {}
  virtual void ResumeMusic(int /*songId*/) {}
  virtual void StopAllMusic() {}
  // An order of -1 keeps a playing module where it is.
  virtual void FadeIn(int /*songId*/, int /*order*/, double /*speed*/, bool /*noLoop*/) {}
  virtual void FadeOut(int /*songId*/, bool /*stopWhenFaded*/, double /*speed*/) {}
  virtual void FadeOutAll(bool /*stopWhenFaded*/, double /*speed*/) {}
  virtual void SetSongVolume(int /*songId*/, double /*volume*/) {}
  virtual bool IsPlaying(int /*songId*/) { return false; }
  virtual void SetVolume(double /*volume*/) {}  // master music volume, 0..1
  virtual void Update() {}                      // once per application update
  virtual bool LoadSampleWithIntro(int /*songId*/, const std::string& /*introFile*/,
                                   const std::string& /*loopFile*/) { return false; }
  virtual bool LoadSample(int /*songId*/, const std::string& /*fileName*/, bool /*loop*/) { return false; }
};

}  // namespace Zestral
