// Sound effects heard through the headless mixer: loading forms and their cache, ids, channels,
// volume and pan.
#include <gtest/gtest.h>
#include "framework/sound/MixerSoundManager.h"
#include "framework/sound/VolumeConversion.h"
#include "framework/sound/WaveReader.h"
#include "platform/audio/FileTime.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/framework/sound/SoundFixtures.h"

namespace Zestral {
namespace {

using Platform::PcmFormat;
using SoundTest::Rms;
namespace fs = std::filesystem;

TEST(VolumeConversion, HundredthsOfADecibel) {
  // Volumes map to hundredths of a decibel: 0.1 gives -1682 and 0.05 gives -1956. 0.02, zero,
  // negatives and NaN all give the floor of -10000, and volumes above 1 are held at 0.
  const std::pair<double, int> cases[] = {
      {1.0, 0},     {0.1, -1682},   {0.05, -1956},  {0.02, -10000}, {0.0, -10000},
      {-0.5, -10000}, {2.0, 0},     {std::nan(""), -10000},
  };
  for (const auto& [volume, expected] : cases) EXPECT_EQ(VolumeToHundredthsDb(volume), expected) << volume;
}

// Each test gets its own headless engine and manager; the manager keeps a raw pointer to the
// engine, so TearDown resets the manager first.
class SoundManagerTest : public SoundTest::UserDirTest {
 protected:
  void SetUp() override {
    UserDirTest::SetUp();
    engine_ = Platform::AudioEngine::OpenHeadless();
    manager_ = std::make_unique<MixerSoundManager>(engine_.get());
  }
  void TearDown() override {
    manager_.reset();
    engine_.reset();
    UserDirTest::TearDown();
  }
  // Pulls mixed 16-bit samples from the headless output; 4410 frames is 0.1 s at 44100 Hz.
  std::vector<int16_t> Pull(int frames = 4410) { return engine_->Headless()->Pull(frames); }
  // A loaded mono tone, long enough to outlast any measurement.
  void LoadTone(int id, const std::string& base = "tone", int frames = 44100) {
    const PcmFormat format{1, 44100, 16};
    // The file is written with a forward slash and a .wav extension, yet loaded by a backslash
    // name with no extension, which the manager resolves to this file.
    Write("sounds/" + base + ".wav", SoundTest::SimpleWave(format, SoundTest::Tone(format, frames)));
    ASSERT_TRUE(manager_->LoadSound(id, "sounds\\" + base));
  }
  // Plays sound 0 once at the given volume and measures one pull on one channel. Releasing the
  // instance afterwards frees its channel for the next call.
  double PlayedLevel(double volume, int channel = 0) {
    SoundInstance* instance = manager_->GetSoundInstance(0);
    instance->SetVolume(volume);
    instance->Play(false, false);
    const double level = Rms(Pull(), channel);
    instance->Release();
    return level;
  }

  std::unique_ptr<Platform::AudioEngine> engine_;
  std::unique_ptr<MixerSoundManager> manager_;
};

TEST_F(SoundManagerTest, WithoutOutputNothingLoads) {
  // A manager given no engine is not initialized. LoadTone still loads through the fixture's
  // manager, so the file exists and the refusal comes from the missing engine.
  MixerSoundManager none(nullptr);
  EXPECT_FALSE(none.Initialized());
  LoadTone(0);
  EXPECT_FALSE(none.LoadSound(0, "sounds\\tone"));
  EXPECT_EQ(none.GetSoundInstance(0), nullptr);
}

TEST_F(SoundManagerTest, IdsOutsideTheTableAreRefused) {
  // Ids 0 to 255 are accepted, 255 being the last; 256, -1 and 1000 are refused by both load and
  // lookup.
  LoadTone(255);
  EXPECT_NE(manager_->GetSoundInstance(255), nullptr);
  for (int id : {256, -1, 1000}) {
    EXPECT_FALSE(manager_->LoadSound(id, "sounds\\tone")) << id;
    EXPECT_EQ(manager_->GetSoundInstance(id), nullptr) << id;
  }
  EXPECT_EQ(manager_->GetSoundInstance(3), nullptr) << "nothing loaded there";
}

TEST_F(SoundManagerTest, MissingOrCorruptFilesFailQuietly) {
  // No form of "nothing" exists at all; after that, the .wav, .ogg and .au forms each hold junk,
  // and the load must just return false.
  EXPECT_FALSE(manager_->LoadSound(0, "sounds\\nothing"));
  Write("sounds/junk.wav", {'R', 'I', 'F', 'F', 1, 2});
  Write("sounds/junk.ogg", std::vector<uint8_t>(100, 0x4F));
  Write("sounds/junk.au", {'.', 's', 'n', 'd'});
  EXPECT_FALSE(manager_->LoadSound(0, "sounds\\junk"));
}

TEST_F(SoundManagerTest, VolumeFollowsTheConversion) {
  LoadTone(0);
  const double full = PlayedLevel(1.0);
  ASSERT_GT(full, 10000);
  // A level of h hundredths of a decibel scales amplitude by 10^(h/2000). Volume 0.1 gives -1682,
  // about 0.144 of full level, and 0.02 reaches -10000, which is silent.
  EXPECT_NEAR(PlayedLevel(0.1) / full, std::pow(10.0, -1682 / 2000.0), 0.002);
  EXPECT_NEAR(PlayedLevel(0.05) / full, std::pow(10.0, -1956 / 2000.0), 0.002);
  EXPECT_EQ(PlayedLevel(0.02), 0.0);

  manager_->SetVolume(0.5);  // the effects volume scales every instance
  // Effects volume 0.5 times instance volume 0.2 is 0.1, and the level must match the conversion
  // of that product.
  EXPECT_NEAR(PlayedLevel(0.2) / full, std::pow(10.0, VolumeToHundredthsDb(0.1) / 2000.0), 0.002);
}

// Changing the effects volume reaches an instance that is already sounding: 0 silences it at once
// and 1 restores full level.
TEST_F(SoundManagerTest, SetVolumeReachesInstancesAlreadyPlaying) {
  LoadTone(0);
  SoundInstance* instance = manager_->GetSoundInstance(0);
  instance->Play(true, false);
  EXPECT_GT(Rms(Pull()), 10000);
  manager_->SetVolume(0);
  EXPECT_EQ(Rms(Pull()), 0.0);
  manager_->SetVolume(1);
  EXPECT_GT(Rms(Pull()), 10000);
}

TEST_F(SoundManagerTest, PanMovesTheSoundBetweenChannels) {
  LoadTone(0);
  struct Case {
    int pan;
    double leftOverRight;  // 0 = left silent, infinity = right silent
  };
  // Pan is in hundredths of a decibel taken off one side. -2000 cuts the right by 20 dB, a
  // left/right ratio of 10, and ±10000 silences a side. The right-silent case is checked apart
  // because left/right would divide by zero.
  const Case cases[] = {{-10000, INFINITY}, {-2000, 10.0}, {0, 1.0}, {2000, 0.1}, {10000, 0.0}};
  for (const auto& c : cases) {
    // Each case takes a fresh instance and releases it at the end, freeing its channel for the
    // next.
    SoundInstance* instance = manager_->GetSoundInstance(0);
    instance->SetPan(c.pan);
    instance->Play(false, true);
    const auto out = Pull();
    const double left = Rms(out, 0), right = Rms(out, 1);
    if (std::isinf(c.leftOverRight)) {
      EXPECT_EQ(right, 0.0) << c.pan;
      EXPECT_GT(left, 10000) << c.pan;
    } else {
      EXPECT_NEAR(left / right, c.leftOverRight, 0.01) << c.pan;
    }
    instance->Release();
  }
}

TEST_F(SoundManagerTest, ThirtyTwoChannelsThenReuseOfAFinishedOne) {
  LoadTone(0, "tone");
  // The 441-frame blip, played with auto release, takes the first channel; the long tone fills
  // every remaining one.
  LoadTone(1, "blip", 441);  // 10 ms
  std::vector<SoundInstance*> playing;
  SoundInstance* shortOne = manager_->GetSoundInstance(1);
  ASSERT_TRUE(shortOne->Play(false, true));
  for (int i = 1; i < MAX_CHANNELS; ++i) {
    SoundInstance* instance = manager_->GetSoundInstance(0);
    ASSERT_NE(instance, nullptr) << i;
    instance->Play(true, true);
    playing.push_back(instance);
  }
  EXPECT_EQ(manager_->GetSoundInstance(0), nullptr) << "33rd while all play";
  // 882 frames, 20 ms, outlast the blip. Its auto-released channel then serves exactly one more
  // instance.
  Pull(882);  // the short one ends
  EXPECT_FALSE(shortOne->IsPlaying());
  EXPECT_NE(manager_->GetSoundInstance(0), nullptr) << "its slot is reused";
  EXPECT_EQ(manager_->GetSoundInstance(0), nullptr);

  playing[5]->Release();  // an explicit release frees a slot too
  EXPECT_NE(manager_->GetSoundInstance(0), nullptr);
}

TEST_F(SoundManagerTest, InstanceLifecycle) {
  // A new instance is neither playing nor released. Play(false, false) ends after the 10 ms blip
  // without a release, while Stop after Play(false, true) cancels the auto release the second
  // argument asked for.
  LoadTone(0, "blip", 441);
  SoundInstance* instance = manager_->GetSoundInstance(0);
  EXPECT_FALSE(instance->IsPlaying()) << "not yet played";
  EXPECT_FALSE(instance->IsReleased());
  instance->Play(false, false);
  EXPECT_TRUE(instance->IsPlaying());
  Pull(882);
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_FALSE(instance->IsReleased()) << "no auto release asked";
  instance->Play(false, true);
  EXPECT_GT(Rms(Pull(200)), 1000) << "played again from the start";
  instance->Stop();
  Pull(882);
  EXPECT_FALSE(instance->IsReleased()) << "Stop clears auto release";
  instance->Release();
  EXPECT_TRUE(instance->IsReleased());
}

TEST_F(SoundManagerTest, AVoiceTheMixerCannotGiveIsARefusedPlay) {
  LoadTone(0);
  // Filling the mixer directly until AddVoice returns 0 leaves no voice for the manager;
  // GetSoundInstance then gives null, yet the manager stays initialized.
  const auto frames = std::make_shared<Platform::SampleFrames>(Platform::SampleFrames{1, 44100, 1, 0, 1, {0}});
  while (engine_->GetMixer().AddVoice(frames) != 0) {
  }
  EXPECT_EQ(manager_->GetSoundInstance(0), nullptr);
  EXPECT_TRUE(manager_->Initialized());
}

TEST_F(SoundManagerTest, ReleasingSoundsKeepsPlayingInstances) {
  // ReleaseSounds forgets loaded sounds, so no new instance of id 0 can be had. The instance
  // already playing keeps sounding until ReleaseChannels stops it.
  LoadTone(0);
  SoundInstance* instance = manager_->GetSoundInstance(0);
  instance->Play(false, false);
  manager_->ReleaseSounds();
  EXPECT_EQ(manager_->GetSoundInstance(0), nullptr);
  EXPECT_GT(Rms(Pull()), 10000);
  manager_->ReleaseChannels();
  EXPECT_EQ(Rms(Pull()), 0.0);
}

TEST_F(SoundManagerTest, MasterVolumeIsTheMixersGain) {
  // Master volume is a linear gain, not a decibel level: 0.25 quarters the measured level and
  // reads back within 1/65535, and 7 is held at 1.0.
  LoadTone(0);
  const double full = PlayedLevel(1.0);
  manager_->SetMasterVolume(0.25);
  EXPECT_NEAR(manager_->GetMasterVolume(), 0.25, 1.0 / 65535);
  EXPECT_NEAR(PlayedLevel(1.0) / full, 0.25, 0.001);
  manager_->SetMasterVolume(7);
  EXPECT_EQ(manager_->GetMasterVolume(), 1.0);
}

TEST_F(SoundManagerTest, FormsAreTriedInOrder) {
  // The .wav (8-bit) beats the .au (16-bit mu-law); the .au alone gets loaded and cached.
  const PcmFormat byteFormat{1, 8000, 8};
  Write("sounds/both.wav", SoundTest::SimpleWave(byteFormat, SoundTest::Tone(byteFormat, 800)));
  // 800 mu-law codes expand to 800 16-bit samples, the 1600 bytes expected in the cached file.
  Write("sounds/both.au", SoundTest::SunAudio(1, 8000, 1, std::vector<uint8_t>(800, 0x90)));
  Write("sounds/au.au", SoundTest::SunAudio(1, 8000, 1, std::vector<uint8_t>(800, 0x90)));
  ASSERT_TRUE(manager_->LoadSound(0, "sounds\\both"));
  ASSERT_TRUE(manager_->LoadSound(1, "sounds\\au"));
  EXPECT_FALSE(fs::exists(Path("sounds/cached_both.wav"))) << "a WAVE is not cached";
  const auto cached = Read("sounds/cached_au.wav");
  // Reading with the real file-time lookup succeeds only if the cached "dep " time matches the .au
  // on disk.
  const auto sound = ReadWave(cached.data(), cached.size(), Platform::FileTimeOf);
  ASSERT_TRUE(sound) << "the .au was cached with its dependency";
  EXPECT_EQ(sound->format, (PcmFormat{1, 8000, 16}));
  EXPECT_EQ(sound->data.size(), 1600u);
}

class CachedOggTest : public SoundManagerTest {
 protected:
  void SetUp() override {
    SoundManagerTest::SetUp();
    // Writes a 0.1 s mono Ogg, 2205 frames at 22050 Hz, before each test. GTEST_SKIP in SetUp
    // skips the test body when libsndfile cannot encode it.
    if (!SoundTest::WriteOgg(Path("sounds/boom.ogg"), 22050, 1, SoundTest::SineSamples(22050, 2205)))
      GTEST_SKIP() << "libsndfile cannot encode Ogg Vorbis here";
  }
  // The 2-byte name length sits at offset 44, after the 36 bytes of RIFF and fmt headers and the
  // 8-byte "dep " header. The name starts at 46, and the 8-byte little-endian time follows it,
  // assembled from its top byte down.
  uint64_t CachedDependencyTime() {
    const auto bytes = Read("sounds/cached_boom.wav");
    const size_t n = bytes[44] | (bytes[45] << 8);
    uint64_t time = 0;
    for (int i = 7; i >= 0; --i) time = (time << 8) | bytes[46 + n + i];
    return time;
  }
};

TEST_F(CachedOggTest, DecodedOggIsWrittenAsTheCachedFile) {
  ASSERT_TRUE(manager_->LoadSound(0, "sounds\\boom"));
  const auto bytes = Read("sounds/cached_boom.wav");
  const std::string name = "sounds\\boom.ogg";
  ASSERT_GE(bytes.size(), 62 + name.size());
  // The 62 fixed bytes and the 15-byte name leave the sample data: 2205 frames of one 2-byte
  // sample.
  const size_t dataSize = bytes.size() - 62 - name.size();
  EXPECT_EQ(dataSize, 2205u * 2) << "every decoded frame, 16-bit mono";
  std::vector<uint8_t> header;
  using SoundTest::PutLe;
  SoundTest::PutText(header, "RIFF");
  PutLe(header, 54 + name.size() + dataSize, 4);
  SoundTest::PutText(header, "WAVEfmt ");
  // The fmt fields for mono 16-bit at 22050 Hz are size 16, tag 1, one channel, the rate, a byte
  // rate of 22050 × 2 = 44100, block align 2 and 16 bits.
  for (auto [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {22050, 4}, {44100, 4}, {2, 2}, {16, 2}})
    PutLe(header, value, size);
  SoundTest::PutText(header, "dep ");
  PutLe(header, name.size() + 10, 4);
  PutLe(header, name.size(), 2);
  SoundTest::PutText(header, name);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + header.size()), header);

  // The stored time is the source's modification time as a FILETIME.
  const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(Path("sounds/boom.ogg")));
  // FILETIME counts 100 ns ticks from 1601. Adding 116444736000000000, the ticks from 1601 to
  // 1970, turns the Unix-based count into that one.
  const auto unixTicks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
      written.time_since_epoch()).count();
  EXPECT_EQ(CachedDependencyTime(), uint64_t(unixTicks + 116444736000000000));
  // The data header follows the 54 + name bytes of the RIFF, fmt and "dep " parts; only the low
  // two bytes of its size are checked.
  const size_t dataAt = 54 + name.size();
  EXPECT_EQ(std::string(bytes.begin() + dataAt, bytes.begin() + dataAt + 4), "data");
  EXPECT_EQ(bytes[dataAt + 4] | (bytes[dataAt + 5] << 8), int(dataSize));
}

TEST_F(CachedOggTest, CacheIsUsedUntilTheSourceChanges) {
  ASSERT_TRUE(manager_->LoadSound(0, "sounds\\boom"));
  // Silence the cached copy: a load that hears nothing has used it.
  auto cached = Read("sounds/cached_boom.wav");
  // Zeroing the last 4410 bytes, all the sample data, leaves a valid cached file that plays
  // silent.
  std::fill(cached.end() - 2205 * 2, cached.end(), 0);
  Write("sounds/cached_boom.wav", cached);
  // Reloads id 0, plays it with auto release and measures 2000 frames of output.
  auto level = [&] {
    EXPECT_TRUE(manager_->LoadSound(0, "sounds\\boom"));
    manager_->GetSoundInstance(0)->Play(false, true);
    return Rms(Pull(2000));
  };
  EXPECT_EQ(level(), 0.0) << "cache used";

  // Moving the source's write time 5 s later makes it differ from the stored time, so the cache is
  // stale.
  fs::last_write_time(Path("sounds/boom.ogg"), fs::last_write_time(Path("sounds/boom.ogg")) + std::chrono::seconds(5));
  EXPECT_GT(level(), 1000) << "source changed: decoded again";
  EXPECT_EQ(CachedDependencyTime(), Platform::FileTimeOf("sounds\\boom.ogg")) << "and re-cached";

  fs::remove(Path("sounds/boom.ogg"));
  // The load fails although cached_boom.wav is still on disk, because the missing source's time no
  // longer matches the stored one.
  EXPECT_FALSE(manager_->LoadSound(0, "sounds\\boom")) << "source gone: the cache is not trusted";
}

TEST_F(CachedOggTest, Mp3IsTriedBeforeOgg) {
  // The MP3 comes from the same helper with MPEG layer III flags, stereo at 44100 Hz, beside the
  // mono Ogg from SetUp.
  if (!SoundTest::WriteOgg(Path("sounds/boom.mp3"), 44100, 2, std::vector<int16_t>(44100, 1000),
                           SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III))
    GTEST_SKIP() << "libsndfile cannot encode MP3 here";
  ASSERT_TRUE(manager_->LoadSound(0, "sounds\\boom"));
  const auto cached = Read("sounds/cached_boom.wav");
  const auto sound = ReadWave(cached.data(), cached.size(), Platform::FileTimeOf);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->format, (PcmFormat{2, 44100, 16})) << "the stereo MP3, not the mono Ogg";
  // Bytes 46 to 60 hold the 15-byte dependency name, which must name the .mp3.
  EXPECT_EQ(std::string(cached.begin() + 46, cached.begin() + 61), "sounds\\boom.mp3");
}

}  // namespace
}  // namespace Zestral
