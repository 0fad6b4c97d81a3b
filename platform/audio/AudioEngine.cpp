/*
 * Builds the engine around one mixer and attaches either an SDL device output or a headless buffer
 * output; the mixer is created in the private constructor before either.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"

namespace Platform {

AudioEngine::AudioEngine() : mixer_(std::make_unique<Mixer>()) {}
AudioEngine::~AudioEngine() = default;

std::unique_ptr<AudioEngine> AudioEngine::OpenDevice() {
  std::unique_ptr<AudioEngine> engine(new AudioEngine());
  // The engine is returned whether or not a device opened; if output_ stays null, HasOutput
  // reports false and OpenError holds what Open wrote.
  engine->output_ = SdlAudio::Open(*engine->mixer_, engine->openError_);
  return engine;
}

std::unique_ptr<AudioEngine> AudioEngine::OpenHeadless() {
  std::unique_ptr<AudioEngine> engine(new AudioEngine());
  auto headless = std::make_unique<HeadlessAudio>(*engine->mixer_);
  // Keep a raw pointer to the concrete type before ownership moves into output_, so Headless() can
  // reach it; output_ keeps it alive.
  engine->headless_ = headless.get();
  engine->output_ = std::move(headless);
  return engine;
}

}  // namespace Platform
