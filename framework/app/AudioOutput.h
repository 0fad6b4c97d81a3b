#pragma once

namespace Zestral {

// Everything the application itself asks of sound and music: playing a sample by id, the
// volumes, the music's regular update and stop. The sound manager and the music interface sit
// behind it; without one the application is silent and these calls are simply not made.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // pan as the sound manager takes it; played once and released when done.
  virtual void PlaySample(int id, int pan) = 0;
  virtual void PlaySample(int id) = 0;
  // 0..1; 0 while the application is muted.
  virtual void SetSfxVolume(double volume) = 0;
  virtual void SetMusicVolume(double volume) = 0;
  // The master (system mixer) volume, 0..1.
  virtual double GetMasterVolume() = 0;
  virtual void SetMasterVolume(double volume) = 0;
  virtual void UpdateMusic() = 0;
  virtual void StopMusic() = 0;
  // The window was re-made, windowed or full screen.
  virtual void WindowChanged(bool windowed) = 0;
};

}  // namespace Zestral
