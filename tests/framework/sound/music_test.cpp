// Music through the headless mixer: a two-pattern module (tone in order 0, silence in order 1)
// and sample songs, with fades advanced one application update (10 ms of audio) at a time.
#include <gtest/gtest.h>
#include "framework/sound/MixerMusicInterface.h"
#include "framework/sound/WaveWriter.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/framework/sound/SoundFixtures.h"

namespace Zestral {
namespace {

using SoundTest::Rms;
namespace fs = std::filesystem;
// 441 frames at 44100 Hz is 10 ms, the audio of one update.
constexpr int FRAMES_PER_UPDATE = 441;

class MusicTest : public SoundTest::UserDirTest {
 protected:
  void SetUp() override {
    UserDirTest::SetUp();
    fs::create_directories(Path("music"));
    Write("music/song.it", SoundTest::TwoPatternModule());
    engine_ = Platform::AudioEngine::OpenHeadless();
    music_ = std::make_unique<MixerMusicInterface>(*engine_);
  }
  // The interface was built on *engine_, so it is destroyed before the engine, and both go before
  // the folders are removed.
  void TearDown() override {
    music_.reset();
    engine_.reset();
    UserDirTest::TearDown();
  }
  // Seconds become frames at 44100 Hz, so 0.5 pulls 22050 frames.
  std::vector<int16_t> Pull(double seconds) { return engine_->Headless()->Pull(int(seconds * 44100)); }
  // Runs updates with their audio; returns the level heard during the last one.
  double Updates(int count) {
    double level = 0;
    for (int i = 0; i < count; ++i) {
      // Each update is followed by its 10 ms of audio; only the last update's level is returned.
      music_->Update();
      level = Rms(engine_->Headless()->Pull(FRAMES_PER_UPDATE));
    }
    return level;
  }

  std::unique_ptr<Platform::AudioEngine> engine_;
  std::unique_ptr<MixerMusicInterface> music_;
};

TEST_F(MusicTest, ModulePlaysItsOrdersAndLoops) {
  // The path uses backslashes and is expected to resolve under the user folder.
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  EXPECT_FALSE(music_->IsPlaying(1));
  EXPECT_EQ(Rms(Pull(0.3)), 0.0);
  music_->PlayMusic(1, 0, false);
  EXPECT_TRUE(music_->IsPlaying(1));
  EXPECT_GT(Rms(Pull(0.5)), 1000) << "order 0";
  // Order 0 lasts 0.64 s, so 0.7 s to 1.2 s falls inside order 1 (0.64 s to 1.28 s), and the next
  // half second is mostly order 0 again.
  Pull(0.2);
  EXPECT_LT(Rms(Pull(0.5)), 50) << "order 1";
  EXPECT_GT(Rms(Pull(0.5)), 1000) << "looped to order 0";
  music_->PlayMusic(1, 1, false);
  EXPECT_LT(Rms(Pull(0.5)), 50) << "started at order 1";
}

TEST_F(MusicTest, WithoutLoopingTheModuleEnds) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  // Passing true here, unlike false in the looping test, makes the song play once; 1.5 s is past
  // both orders (1.28 s).
  music_->PlayMusic(1, 0, true);
  Pull(1.5);
  EXPECT_FALSE(music_->IsPlaying(1));
  EXPECT_EQ(Rms(Pull(0.5)), 0.0);
}

TEST_F(MusicTest, LoadFailuresAndUnknownIds) {
  Write("music/junk.it", std::vector<uint8_t>(64, 0xAB));
  EXPECT_FALSE(music_->LoadMusic(1, "music\\junk.it"));
  EXPECT_FALSE(music_->LoadMusic(1, "music\\missing.it"));
  EXPECT_FALSE(music_->LoadSample(2, "music\\missing", true));
  // None of these may touch anything.
  music_->PlayMusic(1, 0, false);
  music_->FadeIn(1, 0, 0.1, false);
  music_->FadeOut(1, true, 0.1);
  music_->SetSongVolume(1, 0.5);
  music_->PauseMusic(1);
  music_->ResumeMusic(1);
  music_->StopMusic(1);
  EXPECT_FALSE(music_->IsPlaying(1));
  // Three updates with nothing loaded must stay silent.
  EXPECT_EQ(Updates(3), 0.0);
}

TEST_F(MusicTest, FadeOutStopsOnlyWhenAsked) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  ASSERT_TRUE(music_->LoadMusic(2, "music\\song.it"));
  music_->PlayMusic(1, 0, false);
  music_->PlayMusic(2, 0, false);
  music_->FadeOut(1, true, 0.004);
  music_->FadeOut(2, false, 0.004);
  // A step of 0.004 takes 250 updates to bring 1.0 down to 0; song 1 asked to stop and song 2 did
  // not.
  Updates(249);
  EXPECT_TRUE(music_->IsPlaying(1));
  EXPECT_GT(music_->SongVolume(1), 0.0);
  Updates(1);
  EXPECT_FALSE(music_->IsPlaying(1)) << "stopped on the 250th update";
  EXPECT_EQ(music_->SongVolume(1), 0.0);
  EXPECT_TRUE(music_->IsPlaying(2)) << "kept playing silently";
  EXPECT_EQ(music_->SongVolume(2), 0.0);
  music_->PlayMusic(2, 0, false);  // proves it was still running under the silence only by ear
  EXPECT_GT(Rms(Pull(0.3)), 1000);
}

TEST_F(MusicTest, FadeInRisesFromSilenceOverItsSteps) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  music_->FadeIn(1, 0, 0.002, false);
  EXPECT_TRUE(music_->IsPlaying(1));
  // A step of 0.002 reaches 0.5 after 250 updates and exactly 1.0 after 500.
  Updates(250);
  EXPECT_NEAR(music_->SongVolume(1), 0.5, 1e-9);
  Updates(250);
  EXPECT_EQ(music_->SongVolume(1), 1.0);
}

TEST_F(MusicTest, FadeInOfAPlayingModuleDoesNotRestartIt) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  music_->PlayMusic(1, 0, false);
  // 0.8 s is inside order 1, which runs from 0.64 s to 1.28 s.
  Pull(0.8);  // now in the silent order
  music_->FadeOut(1, false, 0.01);
  Updates(10);
  // Order -1 keeps the current position; 10 updates at 0.01 take the volume from 0.9 back near
  // 1.0, and 1.0 s is still inside order 1.
  music_->FadeIn(1, -1, 0.01, false);
  EXPECT_LT(Updates(10), 50) << "still in the silent order";
  EXPECT_GT(music_->SongVolume(1), 0.85);
  music_->FadeIn(1, 0, 0.01, false);
  EXPECT_GT(Updates(10), 1000) << "jumped to order 0";
}

TEST_F(MusicTest, StoppedSongFadesInFromSilence) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  music_->FadeIn(1, 0, 0.01, false);
  // Thirty updates at 0.01 bring the volume to 0.3 before the stop.
  Updates(30);
  music_->StopMusic(1);
  EXPECT_FALSE(music_->IsPlaying(1));
  Updates(30);
  EXPECT_EQ(music_->SongVolume(1), 0.0) << "the stop ended the fade";
  music_->FadeIn(1, 0, 0.01, false);
  Updates(1);
  // One step from 0, not from 0.3, shows the new fade starts at silence.
  EXPECT_NEAR(music_->SongVolume(1), 0.01, 1e-9);
}

TEST_F(MusicTest, TwoSongsFromOneFileCrossfade) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  ASSERT_TRUE(music_->LoadMusic(2, "music\\song.it"));
  music_->PlayMusic(1, 0, false);
  const double alone = Rms(Pull(0.2));
  music_->FadeOut(1, true, 0.01);
  music_->FadeIn(2, 0, 0.01, false);
  // A step of 0.01 needs 100 updates, so both songs still play at 50; at 100 song 1 has stopped
  // and song 2 is at full volume.
  Updates(50);
  EXPECT_TRUE(music_->IsPlaying(1));
  EXPECT_TRUE(music_->IsPlaying(2));
  Updates(50);
  EXPECT_FALSE(music_->IsPlaying(1));
  EXPECT_TRUE(music_->IsPlaying(2));
  EXPECT_EQ(music_->SongVolume(2), 1.0);
  // Restarting at order 0 lines up the level with the first 0.2 s measured when the song played
  // alone.
  music_->PlayMusic(2, 0, false);
  EXPECT_NEAR(Rms(Pull(0.2)) / alone, 1.0, 0.05) << "the survivor alone, at full level";
}

// A stopped module gives its decoded copy back and makes it again from the bytes read once.
TEST_F(MusicTest, SongsOfOneFileReadItOnceAndPlayAgainAfterAStop) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  // With the file gone, a second load of the same path can only use the bytes read for song 1,
  // while a different path still fails.
  fs::remove(Path("music/song.it"));
  ASSERT_TRUE(music_->LoadMusic(2, "music\\song.it")) << "the bytes read for song 1";
  EXPECT_FALSE(music_->LoadMusic(3, "music\\other.it"));
  music_->PlayMusic(2, 0, false);
  EXPECT_GT(Rms(Pull(0.5)), 1000);
  music_->StopMusic(2);
  EXPECT_EQ(Rms(Pull(0.2)), 0.0);
  music_->PlayMusic(2, 0, false);
  EXPECT_GT(Rms(Pull(0.5)), 1000) << "made again after the stop";
  music_->StopMusic(2);
  music_->StopMusic(1);
  // Order 1 gives 0.64 s of silence; the next second, 0.5 s to 1.5 s, takes in order 0 from 1.28
  // s.
  music_->PlayMusic(1, 1, false);
  EXPECT_LT(Rms(Pull(0.5)), 50) << "order 1 of a remade module";
  EXPECT_GT(Rms(Pull(1.0)), 1000) << "then order 0";
}

TEST_F(MusicTest, MasterVolumeScalesWithoutTouchingSongVolumes) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  music_->PlayMusic(1, 0, false);
  const double full = Rms(Pull(0.1));
  music_->SetVolume(0);
  EXPECT_EQ(Rms(Pull(0.1)), 0.0);
  // The master volume leaves each song's own volume at 1.0, and a song volume of 0.5 halves the
  // RMS.
  EXPECT_EQ(music_->SongVolume(1), 1.0);
  music_->SetVolume(1);
  EXPECT_NEAR(Rms(Pull(0.1)) / full, 1.0, 0.05);
  music_->SetSongVolume(1, 0.5);
  EXPECT_NEAR(Rms(Pull(0.1)) / full, 0.5, 0.05);
}

TEST_F(MusicTest, PauseHoldsThePosition) {
  ASSERT_TRUE(music_->LoadMusic(1, "music\\song.it"));
  music_->PlayMusic(1, 0, false);
  Pull(0.5);
  music_->PauseMusic(1);
  EXPECT_EQ(Rms(Pull(1.0)), 0.0);
  EXPECT_TRUE(music_->IsPlaying(1));
  music_->ResumeMusic(1);
  EXPECT_GT(Rms(Pull(0.1)), 1000) << "still in order 0";
  Pull(0.05);
  // The paused second did not count: 0.5 s to 0.6 s was still order 0, and 0.65 s to 0.95 s is
  // order 1.
  EXPECT_LT(Rms(Pull(0.3)), 50) << "order 1 at the time it was due";
}

class MusicSampleTest : public MusicTest {
 protected:
  // Writes a mono 44100 Hz sine of the given length as Ogg.
  void WriteOgg(const std::string& relative, int frames, double hz) {
    if (!SoundTest::WriteOgg(Path(relative), 44100, 1, SoundTest::SineSamples(44100, frames, hz)))
      GTEST_SKIP() << "libsndfile cannot encode Ogg Vorbis here";
  }
};

TEST_F(MusicSampleTest, SampleSongIsDecodedOnceAndCached) {
  WriteOgg("music/theme.ogg", 4410, 441);
  ASSERT_TRUE(music_->LoadSample(3, "music\\theme", false));
  const auto cached = Read("music/cached_theme.wav");
  // The cached copy is a 44-byte WAVE header plus 4410 mono 16-bit frames, 8820 bytes.
  ASSERT_EQ(cached.size(), 44u + 4410 * 2);
  fs::remove(Path("music/theme.ogg"));
  ASSERT_TRUE(music_->LoadSample(3, "music\\theme", false)) << "from the cache alone";

  music_->PlayMusic(3, 0, false);
  EXPECT_TRUE(music_->IsPlaying(3));
  EXPECT_GT(Rms(Pull(0.05)), 1000);
  Pull(0.1);
  // 4410 frames is 0.1 s, so after 0.15 s the song that does not loop has ended.
  EXPECT_FALSE(music_->IsPlaying(3)) << "not looping: ends";
}

TEST_F(MusicSampleTest, IntroPlaysOnceThenOnlyTheLoopRepeats) {
  WriteOgg("music/intro.ogg", 4410, 441);    // 0.1 s tone
  WriteOgg("music/loop.ogg", 4410, 0);       // 0.1 s silence
  ASSERT_TRUE(music_->LoadSampleWithIntro(4, "music\\intro", "music\\loop"));
  music_->PlayMusic(4, 0, false);
  EXPECT_GT(Rms(Pull(0.09)), 1000);
  Pull(0.02);
  // The 0.1 s intro is over by 0.11 s; the half second after it must be the silent loop alone.
  EXPECT_LT(Rms(Pull(0.5)), 50) << "the intro does not come back";
  EXPECT_TRUE(music_->IsPlaying(4));
}

TEST_F(MusicSampleTest, IntroAndLoopMustMatch) {
  WriteOgg("music/intro.ogg", 441, 441);
  // 882 samples in stereo are 441 frames, so intro and loop differ only in channel count.
  if (!SoundTest::WriteOgg(Path("music/stereo.ogg"), 44100, 2, std::vector<int16_t>(882, 100)))
    GTEST_SKIP();
  EXPECT_FALSE(music_->LoadSampleWithIntro(4, "music\\intro", "music\\stereo"));
  EXPECT_FALSE(music_->LoadSampleWithIntro(4, "music\\intro", "music\\missing"));
}

TEST_F(MusicSampleTest, SampleFadesAndPauses) {
  WriteOgg("music/theme.ogg", 44100, 441);
  ASSERT_TRUE(music_->LoadSample(3, "music\\theme", true));
  music_->FadeIn(3, 0, 0.5, false);
  const double half = Updates(1);
  // A step of 0.5 gives 0.5 on the first update and 1.0 on the second, so the level doubles.
  EXPECT_NEAR(Updates(1) / half, 2.0, 0.1) << "0.5 then 1.0 of the level";
  EXPECT_EQ(music_->SongVolume(3), 1.0);
  music_->PauseMusic(3);
  EXPECT_EQ(Rms(Pull(0.1)), 0.0);
  EXPECT_TRUE(music_->IsPlaying(3));
  music_->ResumeMusic(3);
  EXPECT_GT(Rms(Pull(0.1)), 1000);
  music_->FadeOut(3, true, 0.5);
  // Fading out by 0.5 brings 1.0 to 0 in two updates; the song stops only on the third.
  Updates(2);
  EXPECT_TRUE(music_->IsPlaying(3)) << "at 0, not yet below it";
  Updates(1);
  EXPECT_FALSE(music_->IsPlaying(3));
  EXPECT_EQ(Rms(Pull(0.1)), 0.0);
}

}  // namespace
}  // namespace Zestral
