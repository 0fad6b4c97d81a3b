// The SDL device backend, on SDL's dummy driver so it runs without sound hardware: the device's
// own thread must pull the mixer.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <thread>
#include "platform/audio/AudioEngine.h"
#include "tests/framework/sound/SoundFixtures.h"

namespace Platform {
namespace {

TEST(AudioDevice, DeviceThreadConsumesTheMix) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto engine = AudioEngine::OpenDevice();
  ASSERT_TRUE(engine->HasOutput());
  EXPECT_EQ(engine->Headless(), nullptr);
  const PcmFormat format{1, 44100, 16};
  Sample sample(format, SoundTest::Tone(format, 441));
  Mixer& mixer = engine->GetMixer();
  const int voice = mixer.AddVoice(sample.Frames());
  mixer.Play(voice, false);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(mixer.IsPlaying(voice)) << "10 ms of sound still unplayed after 10 s";
}

}  // namespace
}  // namespace Platform
