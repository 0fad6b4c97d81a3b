#pragma once
#include <map>
#include <string>
#include <memory>
#include "framework/sound/MusicInterface.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Sample.h"

namespace Zestral {

// Music on the platform mixer: tracker modules played by the mixer's module player, or samples
// on a voice of their own. The volume handed to the mixer is trunc(scale x master x song volume)
// with a scale of 100, on the mixer's 0..256 module scale and a 0..255 scale for sample voices,
// so songs play at the level the game's music was balanced for against its effects.
class MixerMusicInterface : public MusicInterface {
 public:
  explicit MixerMusicInterface(Platform::AudioEngine& engine);
  ~MixerMusicInterface() override;
  MixerMusicInterface(const MixerMusicInterface&) = delete;
  MixerMusicInterface& operator=(const MixerMusicInterface&) = delete;

  bool LoadMusic(int songId, const std::string& fileName) override;
  void PlayMusic(int songId, int order, bool noLoop) override;
  void StopMusic(int songId) override;
  void PauseMusic(int songId) override;
  void ResumeMusic(int songId) override;
  void StopAllMusic() override;
  void FadeIn(int songId, int order, double speed, bool noLoop) override;
  void FadeOut(int songId, bool stopWhenFaded, double speed) override;
  void FadeOutAll(bool stopWhenFaded, double speed) override;
  void SetSongVolume(int songId, double volume) override;
  bool IsPlaying(int songId) override;
  void SetVolume(double volume) override;
  void Update() override;
  bool LoadSampleWithIntro(int songId, const std::string& introFile, const std::string& loopFile) override;
  bool LoadSample(int songId, const std::string& fileName, bool loop) override;

  double SongVolume(int songId) const;  // 0 for an unknown id

 private:
  struct Song {
    int module = 0;                            // mixer module handle, or 0 for a sample song
    std::string moduleFile;                    // the file the module was read from
    std::shared_ptr<Platform::Sample> sample;
    int voice = 0;                             // the sample's voice while it has one
    double volume = 0;                         // starts silent, so a first FadeIn rises
    double step = 0;
    bool stopWhenFaded = false;
    bool loop = false;
    bool paused = false;
  };
  Song* Find(int songId);
  // A song's module read from this file already, shared; else the file read; 0 on failure.
  int ModuleOf(const std::string& fileName);
  void Register(int songId, Song song);
  void Forget(Song& song);
  int EffectiveVolume(const Song& song) const;
  void ApplyVolume(Song& song);
  void StartSample(Song& song);
  bool SampleIsPlaying(const Song& song) const;

  Platform::Mixer& mixer_;
  std::map<int, Song> songs_;
  double masterVolume_ = 1.0;
  static constexpr int MODULE_SCALE = 100;
  static constexpr int SAMPLE_SCALE = 100;
};

}  // namespace Zestral
