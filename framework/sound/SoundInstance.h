#pragma once

namespace Zestral {

// One playing copy of a loaded sound, made by SoundManager::GetSoundInstance and owned by the
// manager. The caller plays it and calls Release when done, or plays it with auto release.
class SoundInstance {
 public:
  virtual ~SoundInstance() = default;
  virtual void Release() = 0;                  // stops it; the manager may reuse its channel
  virtual void SetVolume(double volume) = 0;   // 0 silent .. 1 full, under the manager's volume
  virtual void SetPan(int pan) = 0;            // hundredths of a decibel, -10000 left .. 10000 right
  virtual bool Play(bool looping, bool autoRelease) = 0;  // from the start
  virtual void Stop() = 0;                     // and rewinds
  virtual bool IsPlaying() = 0;
  virtual bool IsReleased() = 0;               // releases a finished auto-release instance first
};

}  // namespace Zestral
