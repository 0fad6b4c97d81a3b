#pragma once
#include <array>
#include <memory>
#include <mutex>
#include "framework/sound/MixerSoundInstance.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Sample.h"

namespace Zestral {

// Sound effects on the platform mixer. LoadSound(id, name) tries, in order: the cached
// "cached_<base>.wav" beside the name, name.wav, then name.mp3, name.ogg (decoded) and name.au
// (Sun audio); a decoded or converted sound is written back as the cached file (in the user's
// folder), which later loads use until its source changes.
// Everything runs on the main thread except LoadSound, which the game calls from its loading
// thread: the table of loaded sounds is therefore guarded.
class MixerSoundManager : public SoundManager {
 public:
  // Without an engine, or one without output, nothing loads and no instance is made.
  explicit MixerSoundManager(Platform::AudioEngine* engine);
  ~MixerSoundManager() override;

  bool Initialized() override;
  bool LoadSound(int id, const std::string& fileName) override;
  void SetVolume(double volume) override;
  SoundInstance* GetSoundInstance(int id) override;
  void ReleaseSounds() override;
  void ReleaseChannels() override;
  double GetMasterVolume() override;
  void SetMasterVolume(double volume) override;
  void Update() override {}

  double Volume() const { return volume_; }

 private:
  bool Store(int id, std::shared_ptr<Platform::Sample> sample);
  bool StoreAndCache(int id, std::shared_ptr<Platform::Sample> sample, const std::string& fileName,
                     const std::string& source);
  std::shared_ptr<Platform::Sample> Loaded(int id);
  int FreeChannel();

  Platform::AudioEngine* engine_;
  std::mutex soundsMutex_;
  std::array<std::shared_ptr<Platform::Sample>, MAX_SOURCE_SOUNDS> sounds_;
  std::array<std::unique_ptr<MixerSoundInstance>, MAX_CHANNELS> channels_;
  double volume_ = 1.0;
};

}  // namespace Zestral
