// How loud the music plays against the sound effects, both at the same volume setting: the
// loudness (RMS over the frames that sound) of the title music and of each effect, mixed by the
// game's own mixer without a device. The game scales the music by GameApp's music gain; this
// figure is what that gain was chosen from.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/GameApp.h"
#include "framework/sound/MixerMusicInterface.h"
#include "framework/sound/MixerSoundManager.h"
#include "game/board/GameIds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/headless/HeadlessAudio.h"

namespace {

constexpr double kVolume = 0.85;  // the default of both settings
constexpr int kRate = 44100;

// RMS of the samples, over the stretch from the first to the last that is not silent.
double Loudness(const std::vector<int16_t>& samples) {
  size_t first = 0, last = samples.size();
  while (first < last && std::abs(samples[first]) < 64) ++first;
  while (last > first && std::abs(samples[last - 1]) < 64) --last;
  double sum = 0;
  for (size_t i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
  return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
}

void BM_MusicAgainstEffects(benchmark::State& state) {
  const double gain = state.range(0) / 100.0;
  for (auto _ : state) {
    auto engine = Platform::AudioEngine::OpenHeadless();
    Zestral::MixerMusicInterface music(*engine);
    music.LoadMusic(0, "music\\game.it");
    music.SetVolume(kVolume * gain);
    music.SetSongVolume(0, 1.0);
    music.PlayMusic(0, Saltmere::MUSIC_TITLE, false);
    const double musicLoudness = Loudness(engine->Headless()->Pull(20 * kRate));
    music.StopAllMusic();

    Zestral::MixerSoundManager effects(engine.get());
    effects.SetVolume(kVolume);
    double effectSum = 0;
    int effectCount = 0;
    for (int id = 0; id < Saltmere::SOUND_COUNT; ++id) {
      if (!effects.LoadSound(id, std::string("sounds\\") + Saltmere::SoundName(id))) continue;
      if (Zestral::SoundInstance* sound = effects.GetSoundInstance(id)) sound->Play(false, true);
      effectSum += Loudness(engine->Headless()->Pull(5 * kRate));
      ++effectCount;
    }
    const double effectLoudness = effectCount ? effectSum / effectCount : 0.0;
    state.counters["music_rms"] = musicLoudness;
    state.counters["effects_rms"] = effectLoudness;
    state.counters["music_to_effects"] = effectLoudness > 0 ? musicLoudness / effectLoudness : 0;
  }
}
// The music interface's own scale, the game's gain on it, and the module at its full level.
BENCHMARK(BM_MusicAgainstEffects)
    ->Arg(100)
    ->Arg(static_cast<int>(Saltmere::GameApp::MUSIC_GAIN * 100))
    ->Arg(256)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
