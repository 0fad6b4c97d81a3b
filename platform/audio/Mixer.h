#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>
#include "platform/audio/ModulePlayer.h"
#include "platform/audio/Sample.h"

namespace Platform {

constexpr int MIX_RATE = 44100;        // output: 44 100 Hz, stereo, signed 16-bit interleaved
constexpr int SILENT_VOLUME = -10000;  // hundredths of a decibel at and below which a voice is mute
constexpr int PAN_LEFT = -10000;
constexpr int PAN_RIGHT = 10000;

// Mixes sample voices and tracker modules into the output. Voices play a sample's frames
// resampled (linear interpolation) at their own frequency, with volume and pan in hundredths of a
// decibel. Every call takes the mixer's lock, so the main thread may change voices and modules
// while the audio thread renders. Handles are positive; 0 means none.
class Mixer {
 public:
  explicit Mixer(int maxVoices = 256);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A new stopped voice at position 0 over the frames; 0 when all voices are taken or the
  // frames are empty.
  int AddVoice(std::shared_ptr<const SampleFrames> frames);
  void RemoveVoice(int voice);
  void Play(int voice, bool loop);      // from the current position
  void Stop(int voice);                 // halts; the position stays
  void SetPosition(int voice, uint32_t frame);
  void SetVolume(int voice, int hundredthsDb);   // SILENT_VOLUME .. 0
  void SetPan(int voice, int hundredthsDb);      // PAN_LEFT .. PAN_RIGHT; 0 centre
  void SetFrequency(int voice, int hz);          // 0 restores the sample's own rate
  bool IsPlaying(int voice) const;               // a voice that runs off its end stops at 0

  // A module from the bytes of a tracker file; 0 when libopenmpt cannot read it.
  int AddModule(const uint8_t* data, size_t size);
  // A second module over the same bytes as `module`, stopped, with its own transport; 0 when
  // there is no such module.
  int ShareModule(int module);
  void RemoveModule(int module);
  void PlayModule(int module);
  void StopModule(int module);
  void SetModulePaused(int module, bool paused);
  void SetModuleOrder(int module, int order);
  void SetModuleLooping(int module, bool looping);
  void SetModuleVolume(int module, int volume);  // 0..256
  bool ModuleIsPlaying(int module) const;

  // The whole output's gain, 0..1, kept as a 16-bit level like a speaker volume control.
  void SetMasterGain(double gain);
  double MasterGain() const;

  // Fills `frames` stereo frames; called by the output device on its own thread.
  void Render(int16_t* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<const SampleFrames> frames;
    double position = 0;
    int frequency = 0;
    float gain = 1, left = 1, right = 1;
    int volume = 0, pan = 0;
    bool playing = false, loop = false;
  };
  Voice* FindVoice(int voice);
  ModulePlayer* FindModule(int module);
  static void UpdateGains(Voice& voice);
  static void MixVoice(Voice& voice, float* out, int frames);

  mutable std::mutex mutex_;
  const int maxVoices_;
  int nextHandle_ = 1;
  std::map<int, Voice> voices_;
  std::map<int, std::unique_ptr<ModulePlayer>> modules_;
  uint16_t masterLevel_ = 65535;
  std::vector<float> mix_, scratch_;
};

}  // namespace Platform
