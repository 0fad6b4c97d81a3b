/*
 * Loads effect samples into a guarded table of ids and hands out instances from a fixed set of
 * channel slots, each owning one mixer voice over a loaded sample. A load tries the cache and
 * plain WAVE first, and after decoding another format writes the result back as a cache whose
 * dependency chunk lets a later load detect a changed source. Slots are reused once their instance
 * reports released.
 */
#include "framework/sound/MixerSoundManager.h"
#include "framework/sound/SunAudioReader.h"
#include "framework/sound/WaveReader.h"
#include "framework/sound/WaveWriter.h"
#include "platform/Files.h"
#include "platform/audio/FileTime.h"
#include "platform/audio/SoundDecoder.h"

namespace Zestral {
namespace {

std::shared_ptr<Platform::Sample> ToSample(std::optional<PcmSound> sound) {
  if (!sound) return nullptr;
  return std::make_shared<Platform::Sample>(sound->format, std::move(sound->data));
}

std::shared_ptr<Platform::Sample> LoadWaveFile(const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(name, bytes)) return nullptr;
  // Passing the file-time lookup lets ReadWave reject a cached file whose recorded source has
  // changed since it was written.
  return ToSample(ReadWave(bytes.data(), bytes.size(), Platform::FileTimeOf));
}

std::shared_ptr<Platform::Sample> LoadSunAudioFile(const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(name, bytes)) return nullptr;
  return ToSample(ReadSunAudio(bytes.data(), bytes.size()));
}

}  // namespace

MixerSoundManager::MixerSoundManager(Platform::AudioEngine* engine) : engine_(engine) {}

// Channels go first, so every voice is removed while the samples it plays over still exist.
MixerSoundManager::~MixerSoundManager() {
  ReleaseChannels();
  ReleaseSounds();
}

bool MixerSoundManager::Initialized() { return engine_ != nullptr && engine_->HasOutput(); }

bool MixerSoundManager::LoadSound(int id, const std::string& fileName) {
  if (id < 0 || id >= MAX_SOURCE_SOUNDS || !Initialized()) return false;
  if (auto sample = LoadWaveFile(CachedSoundName(fileName))) return Store(id, sample);
  if (auto sample = LoadWaveFile(fileName + ".wav")) return Store(id, sample);
  for (const char* extension : {".mp3", ".ogg"}) {
    const std::string source = fileName + extension;
    // Decoded formats are written to the cache, so the next load finds them at the first step.
    if (auto sample = Platform::DecodeSoundFile(source)) return StoreAndCache(id, sample, fileName, source);
  }
  const std::string source = fileName + ".au";
  if (auto sample = LoadSunAudioFile(source)) return StoreAndCache(id, sample, fileName, source);
  return false;
}

bool MixerSoundManager::Store(int id, std::shared_ptr<Platform::Sample> sample) {
  std::lock_guard lock(soundsMutex_);
  sounds_[id] = std::move(sample);
  return true;
}

std::shared_ptr<Platform::Sample> MixerSoundManager::Loaded(int id) {
  if (id < 0 || id >= MAX_SOURCE_SOUNDS) return nullptr;
  std::lock_guard lock(soundsMutex_);
  // Returned by value, so the caller keeps the sample alive even if ReleaseSounds empties the slot
  // meanwhile.
  return sounds_[id];
}

// A cache that cannot be written only costs the next start another decode.
bool MixerSoundManager::StoreAndCache(int id, std::shared_ptr<Platform::Sample> sample,
                                      const std::string& fileName, const std::string& source) {
  const auto bytes = BuildCachedWave(sample->Format(), source, Platform::FileTimeOf(source),
                                     sample->Data(), sample->ByteSize());
  (void)Platform::WriteFileAtomic(CachedSoundName(fileName), bytes.data(), bytes.size());
  return Store(id, std::move(sample));
}

void MixerSoundManager::SetVolume(double volume) {
  volume_ = volume;
  // Every existing instance, released or not, is re-sent its volume, so the change is heard at
  // once.
  for (auto& channel : channels_)
    if (channel) channel->ApplyVolume();
}

int MixerSoundManager::FreeChannel() {
  for (int i = 0; i < MAX_CHANNELS; ++i) {
    if (!channels_[i]) return i;
    // IsReleased may itself release an auto-release instance whose voice finished, freeing the
    // slot here; resetting destroys the instance and removes its voice.
    if (channels_[i]->IsReleased()) {
      channels_[i].reset();
      return i;
    }
  }
  return -1;
}

// A voice the mixer cannot give is a refused play: no instance, and the game carries on.
SoundInstance* MixerSoundManager::GetSoundInstance(int id) {
  const auto sample = Loaded(id);
  if (!sample) return nullptr;
  const int slot = FreeChannel();
  if (slot < 0) return nullptr;
  // Only LoadSound stores samples, and it refuses when the engine is null, so a loaded sample
  // implies an engine.
  Platform::Mixer& mixer = engine_->GetMixer();
  const int voice = mixer.AddVoice(sample->Frames());
  // A voice of 0 means the mixer gave none; the slot stays empty for a later call.
  if (voice == 0) return nullptr;
  channels_[slot] = std::make_unique<MixerSoundInstance>(*this, mixer, voice);
  channels_[slot]->ApplyVolume();
  return channels_[slot].get();
}

void MixerSoundManager::ReleaseSounds() {
  std::lock_guard lock(soundsMutex_);
  for (auto& sound : sounds_) sound.reset();
}

void MixerSoundManager::ReleaseChannels() {
  for (auto& channel : channels_) channel.reset();
}

double MixerSoundManager::GetMasterVolume() { return engine_ ? engine_->GetMixer().MasterGain() : 0.0; }

void MixerSoundManager::SetMasterVolume(double volume) {
  if (engine_) engine_->GetMixer().SetMasterGain(volume);
}

}  // namespace Zestral
