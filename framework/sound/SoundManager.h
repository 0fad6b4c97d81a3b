#pragma once
#include <string>
#include "framework/sound/SoundInstance.h"

namespace Zestral {

constexpr int MAX_SOURCE_SOUNDS = 256;  // sound ids 0..255
constexpr int MAX_CHANNELS = 32;        // instances alive at once

// Sound effects loaded once under small ids and played through per-play instances.
class SoundManager {
 public:
  virtual ~SoundManager() = default;
  virtual bool Initialized() = 0;
  // `fileName` has no extension; see the implementation for the forms tried.
  virtual bool LoadSound(int id, const std::string& fileName) = 0;
  virtual void SetVolume(double volume) = 0;         // effects volume, 0..1, for every instance
  virtual SoundInstance* GetSoundInstance(int id) = 0;  // owned by the manager; null if refused
  virtual void ReleaseSounds() = 0;
  virtual void ReleaseChannels() = 0;
  virtual double GetMasterVolume() = 0;              // the whole output's volume, 0..1
  virtual void SetMasterVolume(double volume) = 0;
  virtual void Update() = 0;
};

}  // namespace Zestral
