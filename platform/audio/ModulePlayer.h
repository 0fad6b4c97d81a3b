#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct openmpt_module;

namespace Platform {

// One tracker module rendered by libopenmpt, with the transport the music manager drives.
// Not thread-safe by itself: the Mixer serialises every call with its rendering.
class ModulePlayer {
 public:
  // Null when the bytes are not a module libopenmpt can play.
  static std::unique_ptr<ModulePlayer> Load(const uint8_t* data, size_t size);
  ~ModulePlayer();

  void Play();                      // from the start
  void Stop();
  void SetPaused(bool paused);
  void SetOrder(int order);         // jumps to the first row of that order
  void SetLooping(bool looping);    // looping repeats forever; else it ends after one pass
  void SetVolume(int volume);       // 0..256 linear, 256 the module's own level
  bool IsPlaying() const { return playing_; }  // true while paused; false once stopped or ended

  // Adds `frames` stereo frames at `rate` into `out` at the module's volume; `scratch` holds as many.
  void MixInto(float* out, int frames, int rate, float* scratch);

 private:
  explicit ModulePlayer(openmpt_module* module);

  openmpt_module* module_;
  bool playing_ = false;
  bool paused_ = false;
  int volume_ = 256;
};

}  // namespace Platform
