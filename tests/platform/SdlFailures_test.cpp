// The SDL backend's failures carry SDL's own reason. An unknown driver name makes SDL refuse
// without touching any device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/platform/ScopedEnv.h"

namespace {

// An unknown SDL_VIDEODRIVER makes SDL's video init fail, so CreateWindow returns null and
// LastError names the failing call.
TEST(SdlFailures, AWindowThatCannotBeMadeSaysWhy) {
  ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
  Platform::SdlBackend backend;
  Platform::WindowDesc desc;
  desc.width = 64;
  desc.height = 48;
  EXPECT_EQ(backend.CreateWindow(desc), nullptr);
  const std::string prefix = "SDL_InitSubSystem: ";
  EXPECT_EQ(backend.LastError().substr(0, prefix.size()), prefix);
  // The size check makes sure SDL's own reason follows the prefix and is not empty.
  EXPECT_GT(backend.LastError().size(), prefix.size());
}

// OpenDevice still returns an engine when the device fails; it reports no output and keeps the
// reason in OpenError.
TEST(SdlFailures, AnAudioDeviceThatCannotOpenSaysWhy) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  auto engine = Platform::AudioEngine::OpenDevice();
  EXPECT_FALSE(engine->HasOutput());
  const std::string prefix = "SDL_InitSubSystem: ";
  EXPECT_EQ(engine->OpenError().substr(0, prefix.size()), prefix);
  EXPECT_GT(engine->OpenError().size(), prefix.size());
}

}  // namespace
