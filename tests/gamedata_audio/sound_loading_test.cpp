// The shipped sounds loaded the way the game loads them: by the framework's sound manager, from
// the data folder, with decoded ones cached in the player's folder and read back from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/sound/MixerSoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "tests/gamedata_audio/GameData.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

class SoundLoading : public ::testing::Test {
 protected:
  // Loads the whole table with a fresh manager, as one start of the game does.
  static int LoadAll() {
    auto engine = Platform::AudioEngine::OpenHeadless();
    Zestral::MixerSoundManager sounds(engine.get());
    int loaded = 0;
    for (int id = 0; id < int(std::size(kSounds)); ++id) {
      bool ok = sounds.LoadSound(id, std::string("sounds\\") + kSounds[id].name);
      EXPECT_TRUE(ok) << kSounds[id].name;
      loaded += ok;
    }
    return loaded;
  }

  TempDir dir_;  // the player's folder, where the caches go
  fs::path userDir_ = fs::path(dir_.Path()) / "user";
};

TEST_F(SoundLoading, EverySoundLoadsFirstFromItsFileThenFromTheCache) {
  ASSERT_EQ(LoadAll(), int(std::size(kSounds)));
  for (const SoundEntry& s : kSounds) {
    // Everything but a plain WAVE is decoded, and so cached.
    bool decoded = SoundPath(s.name).extension() != ".wav";
    fs::path cache = userDir_ / "sounds" / ("cached_" + std::string(s.name) + ".wav");
    EXPECT_EQ(fs::exists(cache), decoded) << cache;
  }
  EXPECT_EQ(LoadAll(), int(std::size(kSounds))) << "the second start reads the caches";
}

}  // namespace
