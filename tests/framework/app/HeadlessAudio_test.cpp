// Sound in the headless application: nothing but the main loop pulls its audio, so each update
// must play its 10 ms of sound, or sounds never end and every channel stays taken.
#include <memory>
#include <vector>

#include "framework/sound/SoundManager.h"
#include "framework/sound/WaveWriter.h"
#include "platform/Files.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

constexpr int SOUND_ID = 7;

class HeadlessSound : public AppTest {
 protected:
  // A running, loaded application with a mono 44 100 Hz tone of the given length as SOUND_ID.
  void Start(int soundMs) {
    app.reset();  // one application at a time
    WriteTone(soundMs);
    app = std::make_unique<TestApp>();
    app->Init();
    ASSERT_TRUE(app->mSoundManager->LoadSound(SOUND_ID, "sounds\\tone"));
    app->PretendLoaded();
    app->RunFrame();  // acknowledges loading
  }
  void WriteTone(int ms) {
    Platform::PcmFormat format;
    format.rate = 44100;
    std::vector<int16_t> pcm(size_t(format.rate) * ms / 1000, 4000);
    auto bytes = BuildPlainWave(format, reinterpret_cast<const uint8_t*>(pcm.data()),
                                pcm.size() * sizeof(int16_t));
    ASSERT_TRUE(Platform::WriteFileAtomic("sounds/tone.wav", bytes.data(), bytes.size()));
  }
  // Plays the tone once as PlaySample does; false when the manager refuses a channel.
  bool Play() {
    SoundInstance* sound = app->mSoundManager->GetSoundInstance(SOUND_ID);
    return sound && sound->Play(false, true);
  }
  int PlayMany(int count) {
    int played = 0;
    for (int i = 0; i < count; ++i) played += Play() ? 1 : 0;
    return played;
  }
  void RunFor(uint32_t ms) {
    uint32_t until = Now() + ms;
    while (static_cast<int32_t>(Now() - until) < 0) app->RunFrame();
  }

  std::unique_ptr<TestApp> app;
};

TEST_F(HeadlessSound, SoundsPlayedOverTimeAreNeverRefused) {
  Start(50);
  for (int i = 0; i < 40; ++i) {
    EXPECT_TRUE(Play()) << "play " << i + 1 << " was refused";
    RunFor(30);
  }
}

// Every channel is filled at once; whether one more is given after a while shows that the loop
// plays sound as fast as time passes, neither faster nor not at all.
TEST_F(HeadlessSound, ChannelsFreeWhenTheirSoundsHaveHadTimeToEnd) {
  struct Case {
    int soundMs;
    uint32_t waitMs;
    bool freed;
  };
  const Case cases[] = {
      {200, 0, false}, {200, 150, false}, {200, 250, true}, {1000, 900, false}, {1000, 1100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.soundMs << " ms sound, " << c.waitMs << " ms later");
    Start(c.soundMs);
    EXPECT_EQ(PlayMany(MAX_CHANNELS + 1), MAX_CHANNELS);
    RunFor(c.waitMs);
    EXPECT_EQ(Play(), c.freed);
  }
}

// A full-screen game in the background stops its widgets, not time: its sounds still end.
TEST_F(HeadlessSound, SoundsEndWhileAFullScreenGameIsInTheBackground) {
  Start(100);
  app->mIsWindowed = false;
  app->mActive = false;
  int updates = app->GetStats().updateCount;
  EXPECT_EQ(PlayMany(MAX_CHANNELS), MAX_CHANNELS);
  RunFor(150);
  EXPECT_EQ(app->GetStats().updateCount, updates);
  EXPECT_EQ(PlayMany(MAX_CHANNELS), MAX_CHANNELS);
}

}  // namespace
}  // namespace Zestral::testing
