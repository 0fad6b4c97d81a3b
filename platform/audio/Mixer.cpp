/*
 * Sums sample voices and libopenmpt modules into interleaved 16-bit stereo under one mutex.
 * Setters look up handles through FindVoice and FindModule and do nothing for unknown handles.
 * Volume and pan become linear gains in UpdateGains when they are set, so rendering only
 * multiplies. Render clears a float buffer, adds each playing voice through MixVoice and each
 * module, then applies the master level and clamps to 16 bits. Voices and modules draw from one
 * handle counter, so a handle names at most one of them.
 */
#include "platform/audio/Mixer.h"
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Hundredths of a decibel over 2000 gives dB/20, so the gain is 10^(dB/20); for example -600 gives
// about 0.501. At or below SILENT_VOLUME the result is exactly 0.
float DecibelsToGain(int hundredthsDb) {
  return hundredthsDb <= SILENT_VOLUME ? 0.0f : std::pow(10.0f, hundredthsDb / 2000.0f);
}

// The value a fraction t of the way from sample a to sample b, in -1..1. Scaling after the
// interpolation by a power of two gives the same floats as interpolating scaled values.
float Between(int16_t a, int16_t b, float t) {
  const float fa = a, fb = b;
  // Multiplying by 1/32768 maps -32768 to -1; for example, a=0, b=1000, t=0.5 gives 500/32768 ≈
  // 0.0153.
  return (fa + (fb - fa) * t) * (1.0f / 32768.0f);
}

}  // namespace

Mixer::Mixer(int maxVoices) : maxVoices_(maxVoices) {}
Mixer::~Mixer() = default;

Mixer::Voice* Mixer::FindVoice(int voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

ModulePlayer* Mixer::FindModule(int module) {
  auto it = modules_.find(module);
  return it == modules_.end() ? nullptr : it->second.get();
}

int Mixer::AddVoice(std::shared_ptr<const SampleFrames> frames) {
  std::lock_guard lock(mutex_);
  // A refusal returns 0 without taking a handle. It happens for null or empty frames, or when
  // maxVoices_ voices already exist.
  if (!frames || frames->length == 0 || static_cast<int>(voices_.size()) >= maxVoices_) return 0;
  Voice voice;
  // A new voice plays at the sample's own rate, so it is not pitch-shifted.
  voice.frequency = frames->rate;
  voice.frames = std::move(frames);
  // nextHandle_ starts at 1, so 0 is free to mean "none".
  const int handle = nextHandle_++;
  voices_.emplace(handle, std::move(voice));
  return handle;
}

void Mixer::RemoveVoice(int voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void Mixer::Play(int voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) {
    v->playing = true;
    v->loop = loop;
  }
}

void Mixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) v->playing = false;
}

void Mixer::SetPosition(int voice, uint32_t frame) {
  std::lock_guard lock(mutex_);
  // The position is clamped to the length. A non-looping voice set to its end stops on the next
  // render.
  if (Voice* v = FindVoice(voice)) v->position = std::min(frame, v->frames->length);
}

void Mixer::SetVolume(int voice, int hundredthsDb) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) {
    // Values above 0 are cut to 0, so a voice is never amplified.
    v->volume = std::clamp(hundredthsDb, SILENT_VOLUME, 0);
    UpdateGains(*v);
  }
}

void Mixer::SetPan(int voice, int hundredthsDb) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice)) {
    v->pan = std::clamp(hundredthsDb, PAN_LEFT, PAN_RIGHT);
    UpdateGains(*v);
  }
}

void Mixer::SetFrequency(int voice, int hz) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(voice))
    v->frequency = hz == 0 ? v->frames->rate : std::clamp(hz, MIN_SAMPLE_RATE, MAX_SAMPLE_RATE);
}

bool Mixer::IsPlaying(int voice) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

// Pan attenuates the far side only, so a centred voice plays at full level on both.
void Mixer::UpdateGains(Voice& voice) {
  voice.gain = DecibelsToGain(voice.volume);
  // A positive (rightward) pan lowers the left side by pan hundredths of a dB; for example, pan
  // 300 gives left ≈ 0.708 and right 1.
  voice.left = voice.pan > 0 ? DecibelsToGain(-voice.pan) : 1.0f;
  voice.right = voice.pan < 0 ? DecibelsToGain(voice.pan) : 1.0f;
}

int Mixer::AddModule(const uint8_t* data, size_t size) {
  // The file is parsed before the lock is taken, so Render on the audio thread is not held up
  // while libopenmpt reads it.
  auto player = ModulePlayer::Load(data, size);
  if (!player) return 0;
  std::lock_guard lock(mutex_);
  const int handle = nextHandle_++;
  modules_.emplace(handle, std::move(player));
  return handle;
}

int Mixer::ShareModule(int module) {
  std::lock_guard lock(mutex_);
  ModulePlayer* original = FindModule(module);
  if (!original) return 0;
  const int handle = nextHandle_++;
  // The shared player reuses the original's bytes and stays stopped.
  modules_.emplace(handle, original->Share());
  return handle;
}

void Mixer::RemoveModule(int module) {
  // Declared before the lock_guard, so it is destroyed after the lock is released and freeing
  // libopenmpt's module does not block rendering.
  std::unique_ptr<ModulePlayer> doomed;  // destroyed outside the lock
  std::lock_guard lock(mutex_);
  auto it = modules_.find(module);
  if (it == modules_.end()) return;
  doomed = std::move(it->second);
  modules_.erase(it);
}

void Mixer::PlayModule(int module) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->Play();
}

void Mixer::StopModule(int module) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->Stop();
}

void Mixer::SetModulePaused(int module, bool paused) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->SetPaused(paused);
}

void Mixer::SetModuleOrder(int module, int order) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->SetOrder(order);
}

void Mixer::SetModuleLooping(int module, bool looping) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->SetLooping(looping);
}

void Mixer::SetModuleVolume(int module, int volume) {
  std::lock_guard lock(mutex_);
  if (ModulePlayer* m = FindModule(module)) m->SetVolume(volume);
}

bool Mixer::ModuleIsPlaying(int module) const {
  std::lock_guard lock(mutex_);
  auto it = modules_.find(module);
  return it != modules_.end() && it->second->IsPlaying();
}

void Mixer::SetMasterGain(double gain) {
  std::lock_guard lock(mutex_);
  // The gain is clamped to 0..1 and truncated to a 16-bit level; for example, 0.5 gives 32767.
  masterLevel_ = static_cast<uint16_t>(std::clamp(gain, 0.0, 1.0) * 65535.0);
}

double Mixer::MasterGain() const {
  std::lock_guard lock(mutex_);
  return masterLevel_ / 65535.0;
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
  const SampleFrames& s = *voice.frames;
  const float left = voice.gain * voice.left, right = voice.gain * voice.right;
  // Source frames advanced per output frame; for example, a 22050 Hz voice steps 0.5, so each
  // source frame spans two output frames, interpolated.
  const double step = double(voice.frequency) / MIX_RATE;
  // A looping voice wraps at loopEnd rather than playing to the sample's length.
  const uint32_t end = voice.loop ? s.loopEnd : s.length;
  const double loopLength = double(s.loopEnd) - s.loopStart;
  double pos = voice.position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= end) {
      // A non-looping voice, or one with an empty loop, stops and rewinds to 0, and the rest of
      // this buffer gets nothing from it.
      if (!voice.loop || loopLength <= 0) {
        voice.playing = false;
        pos = 0;
        break;
      }
      // Overshoot is wrapped back into the loop; for example, with a loop of 100..200 and pos
      // 205.5, the new pos is 100 + fmod(105.5, 100) = 105.5.
      pos = s.loopStart + std::fmod(pos - s.loopStart, loopLength);
    }
    const auto i0 = static_cast<uint32_t>(pos);
    const float t = static_cast<float>(pos - i0);
    // The neighbour used for interpolation: on the last frame before end, a looping voice blends
    // toward loopStart across the seam, and a non-looping one repeats i0.
    const uint32_t i1 = i0 + 1 < end ? i0 + 1 : (voice.loop ? s.loopStart : i0);
    if (s.channels == 1) {
      const float x = Between(s.data[i0], s.data[i1], t);
      out[2 * i] += x * left;
      out[2 * i + 1] += x * right;
    } else {
      // Stereo data is interleaved, so frame n is at 2n and 2n+1; each channel is scaled by its
      // own side's gain only.
      const int16_t* a = &s.data[2 * size_t(i0)];
      const int16_t* b = &s.data[2 * size_t(i1)];
      out[2 * i] += Between(a[0], b[0], t) * left;
      out[2 * i + 1] += Between(a[1], b[1], t) * right;
    }
    pos += step;
  }
  // The fractional position is kept across calls, so resampling continues smoothly from one buffer
  // to the next.
  voice.position = pos;
}

void Mixer::Render(int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  // assign zeroes the sum for this call; scratch_ gives modules room for their own output before
  // they add it in.
  mix_.assign(size_t(frames) * 2, 0.0f);
  scratch_.resize(size_t(frames) * 2);
  for (auto& [handle, voice] : voices_)
    if (voice.playing) MixVoice(voice, mix_.data(), frames);
  // Every module is called; MixInto itself skips stopped or paused ones.
  for (auto& [handle, module] : modules_) module->MixInto(mix_.data(), frames, MIX_RATE, scratch_.data());
  // Full level maps ±1.0 to ±32767. The clamp stops sums beyond ±1, such as two full-scale voices
  // adding to 2.0, from wrapping; lrint rounds to the nearest value.
  const float master = masterLevel_ / 65535.0f * 32767.0f;
  for (size_t i = 0; i < mix_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(mix_[i] * master, -32768.0f, 32767.0f)));
}

}  // namespace Platform
