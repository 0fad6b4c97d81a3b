/*
 * Opens SDL's default audio device for native-endian 16-bit stereo at the mixer's rate, and lets
 * SDL's callback pull samples straight from the mixer on the audio thread. The audio subsystem is
 * started in Open and stopped in the destructor, so each SdlAudio holds one reference to it.
 */
#include "platform/sdl/SdlAudio.h"
#include <SDL.h>

#include "platform/CrashHandler.h"

namespace Platform {

std::unique_ptr<SdlAudio> SdlAudio::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL_InitSubSystem: ") + SDL_GetError();
    return nullptr;
  }
  // Made before the device opens because its address becomes the callback's userdata, so it must
  // outlive the device.
  std::unique_ptr<SdlAudio> audio(new SdlAudio(mixer));
  SDL_AudioSpec want{};
  want.freq = MIX_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for effects to follow the clicks
  want.callback = &SdlAudio::Callback;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio->device_ == 0) {
    error = std::string("SDL_OpenAudioDevice: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
  PrepareThreadForCrashes();  // the mixer is our code too, on SDL's audio thread
  auto* audio = static_cast<SdlAudio*>(self);
  // Four bytes per stereo frame (two 16-bit samples), so a 4096-byte buffer asks for 1024 frames.
  audio->mixer_.Render(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace Platform
