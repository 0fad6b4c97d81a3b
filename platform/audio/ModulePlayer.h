#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct openmpt_module;

namespace Platform {

// One tracker module rendered by libopenmpt, with the transport the music manager drives.
// Not thread-safe by itself: the Mixer serialises every call with its rendering.
// A stopped player lets go of libopenmpt's copy (its samples decoded) and keeps only the file's
// bytes, which players of the same file share; playing makes the copy again.
class ModulePlayer {
 public:
  // Null when the bytes are not a module libopenmpt can play.
  static std::unique_ptr<ModulePlayer> Load(const uint8_t* data, size_t size);
  // Another player of the same bytes, stopped.
  std::unique_ptr<ModulePlayer> Share() const;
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
  ModulePlayer(std::shared_ptr<const std::vector<uint8_t>> bytes, openmpt_module* module);
  // libopenmpt's copy of the module, made from the bytes when missing; null if that fails.
  openmpt_module* Module();
  void Release();

  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  openmpt_module* module_;
  bool looping_ = true;
  bool playing_ = false;
  bool paused_ = false;
  int volume_ = 256;
};

}  // namespace Platform
