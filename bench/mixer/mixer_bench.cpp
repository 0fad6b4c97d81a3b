// The mixer's cost per second of audio: 32 looping sample voices of mixed layouts and rates,
// panned and attenuated, plus two tracker modules (the game's own when it is in the data folder,
// else the tests' small one). The "core_%" counter is the share of one core that rendering takes
// in real time; the goal for 32 voices and two modules is under 2.
#include <benchmark/benchmark.h>
#include <cmath>
#include "platform/Files.h"
#include "platform/audio/Mixer.h"
#include "tests/framework/sound/ItWriter.h"

namespace {

using Platform::Mixer;
using Platform::PcmFormat;

std::vector<uint8_t> ModuleBytes(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  if (Platform::ReadFile("music\\game.it", bytes)) {
    state.SetLabel("game.it");
    return bytes;
  }
  state.SetLabel("test module");
  return SoundTest::TwoPatternModule();
}

std::vector<uint8_t> Noise(const PcmFormat& format, int frames) {
  std::vector<uint8_t> pcm(size_t(frames) * format.BlockAlign());
  uint32_t state = 12345;
  for (auto& b : pcm) b = static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24);
  return pcm;
}

void BM_MixOneSecond(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const int modules = static_cast<int>(state.range(1));
  Mixer mixer;
  const PcmFormat layouts[] = {{1, 22050, 16}, {2, 44100, 16}, {1, 11025, 8}, {2, 22050, 8}};
  std::vector<std::shared_ptr<Platform::Sample>> samples;
  for (const auto& format : layouts) samples.push_back(std::make_shared<Platform::Sample>(format, Noise(format, format.rate)));
  for (int i = 0; i < voices; ++i) {
    const int voice = mixer.AddVoice(samples[i % samples.size()]->Frames());
    mixer.SetVolume(voice, -100 * (i % 10));
    mixer.SetPan(voice, (i % 5 - 2) * 1000);
    mixer.Play(voice, true);
  }
  const auto bytes = ModuleBytes(state);
  for (int i = 0; i < modules; ++i) {
    const int module = mixer.AddModule(bytes.data(), bytes.size());
    mixer.SetModuleVolume(module, 100);
    mixer.PlayModule(module);
  }
  constexpr int BLOCK = 1024;  // the device's callback size
  std::vector<int16_t> out(BLOCK * 2);
  for (auto _ : state) {
    for (int done = 0; done < Platform::MIX_RATE; done += BLOCK) mixer.Render(out.data(), BLOCK);
    benchmark::DoNotOptimize(out.data());
  }
  // Seconds of work per second of audio, as a percentage.
  state.counters["core_%"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixOneSecond)->Args({32, 2})->Args({32, 0})->Args({0, 2})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
