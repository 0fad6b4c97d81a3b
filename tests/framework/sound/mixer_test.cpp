// The platform mixer on its own: resampling, sample layouts, loop points, voice ends, limits, and
// changes made while another thread renders.
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "platform/audio/Mixer.h"
#include "tests/framework/sound/SoundFixtures.h"

namespace Platform {
namespace {

using SoundTest::Rms;

// Upward zero crossings of the left channel per second of output: the heard frequency.
double Pitch(const std::vector<int16_t>& stereo) {
  // Counts upward zero crossings on the left channel only, stepping by 2 through the interleaved
  // samples, and divides by the seconds rendered (frames / MIX_RATE); 220 crossings over MIX_RATE
  // / 2 frames reads as 440 Hz.
  int crossings = 0;
  for (size_t i = 2; i < stereo.size(); i += 2)
    if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
  return crossings * double(MIX_RATE) / (stereo.size() / 2);
}

std::vector<int16_t> Render(Mixer& mixer, int frames) {
  std::vector<int16_t> out(size_t(frames) * 2);
  mixer.Render(out.data(), frames);
  return out;
}

// The Sample is a temporary that dies at the end of the statement; the returned shared_ptr keeps
// the frames alive for the voice.
std::shared_ptr<const SampleFrames> ToneFrames(const PcmFormat& format, int frames, double hz = 441) {
  return Sample(format, SoundTest::Tone(format, frames, hz)).Frames();
}

TEST(Mixer, EveryLayoutPlaysAtItsOwnPitch) {
  // The layouts cover mono and stereo, 8 and 16 bits, and rates down to 8000 Hz; each tone is
  // format.rate frames long (one second), so the half-second render ends before the sample does.
  const PcmFormat layouts[] = {{1, 44100, 16}, {2, 44100, 16}, {1, 22050, 8}, {2, 11025, 8}, {1, 8000, 16}};
  for (const auto& format : layouts) {
    Mixer mixer;
    const int voice = mixer.AddVoice(ToneFrames(format, format.rate));
    mixer.Play(voice, false);
    const auto out = Render(mixer, MIX_RATE / 2);
    EXPECT_NEAR(Pitch(out), 441, 5) << format.rate << " Hz " << format.bits << "-bit x" << format.channels;
    // A sine at half of full scale has an RMS of 0.5 * 32767 / sqrt(2), about 11585, and mono
    // sources are expected to reach both channels equally.
    EXPECT_NEAR(Rms(out, 0), 0.5 * 32767 / std::sqrt(2.0), 400);
    EXPECT_NEAR(Rms(out, 1), Rms(out, 0), 1);
  }
}

TEST(Mixer, FrequencyChangesPitchAndZeroRestoresIt) {
  Mixer mixer;
  const int voice = mixer.AddVoice(ToneFrames({1, 22050, 16}, 22050 * 4));
  mixer.Play(voice, false);
  // Doubling a 22050 Hz sample's rate to 44100 lifts 441 Hz to 882 Hz, and 11025 halves it to
  // 220.5 Hz; 0 restores its own rate; 1000000 is expected to be held at MAX_SAMPLE_RATE.
  const std::pair<int, double> cases[] = {{44100, 882}, {11025, 220.5}, {0, 441}, {1000000, 441.0 * MAX_SAMPLE_RATE / 22050}};
  for (const auto& [hz, pitch] : cases) {
    mixer.SetFrequency(voice, hz);
    EXPECT_NEAR(Pitch(Render(mixer, MIX_RATE / 4)), pitch, 8) << hz;
  }
}

TEST(Mixer, VoiceRunsOffItsEndAndRewinds) {
  Mixer mixer;
  // The test counts on a 44100 Hz sample advancing one frame per output frame, so 1000 frames of
  // sound end well inside the 1500 rendered.
  const int voice = mixer.AddVoice(ToneFrames({1, 44100, 16}, 1000));
  mixer.Play(voice, false);
  const auto out = Render(mixer, 1500);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  // Skipping 2002 samples skips 1001 stereo frames: the 1000 frames of tone and one more.
  EXPECT_EQ(Rms(std::vector<int16_t>(out.begin() + 2002, out.end())), 0.0) << "silence after the end";
  mixer.Play(voice, false);
  EXPECT_GT(Rms(Render(mixer, 500)), 10000) << "plays again from the start";
}

TEST(Mixer, StopKeepsThePositionAndLoopingRepeats) {
  Mixer mixer;
  const int voice = mixer.AddVoice(ToneFrames({1, 44100, 16}, 1000));
  mixer.Play(voice, true);
  // Stop comes 600 frames into the 1000-frame sample, and the next 100 frames must be silent.
  Render(mixer, 600);
  mixer.Stop(voice);
  EXPECT_EQ(Rms(Render(mixer, 100)), 0.0);
  mixer.Play(voice, true);
  // 44100 frames is 44 passes of the 1000-frame loop, so only a loop keeps the voice playing.
  Render(mixer, 44100);
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "a looping voice never ends";
}

TEST(Mixer, LoopPointsRepeatOnlyTheirPart) {
  // First half loud, second half silent; looping the second half leaves silence after one pass.
  PcmFormat format{1, 44100, 16};
  auto pcm = SoundTest::Tone(format, 2000);
  // Tone returns bytes, 2 per mono 16-bit frame, so the 2000 frames take 4000 bytes; zeroing from
  // byte 2000 silences frames 1000 to 1999.
  std::fill(pcm.begin() + 2000, pcm.end(), 0);
  Sample sample(format, pcm);
  // Loop points are in frames, so this loops exactly the silent second half.
  sample.SetLoopPoints(1000, 2000);
  Mixer mixer;
  const int voice = mixer.AddVoice(sample.Frames());
  mixer.Play(voice, true);
  EXPECT_GT(Rms(Render(mixer, 1000)), 10000);
  EXPECT_EQ(Rms(Render(mixer, 20000)), 0.0);
  EXPECT_TRUE(mixer.IsPlaying(voice));

  sample.SetLoopPoints(5000, 9000);  // outside the sample: the whole of it loops
  // Only the new voice takes the changed loop points; the first voice keeps the frames it was
  // given.
  const int whole = mixer.AddVoice(sample.Frames());
  mixer.Play(whole, true);
  Render(mixer, 2500);
  // The whole 2000-frame sample plays once, then the loop restarts at frame 0; output frames 2500
  // to 2999 are sample frames 500 to 999, in the loud half.
  EXPECT_GT(Rms(Render(mixer, 500)), 10000) << "back in the loud half";
}

TEST(Mixer, UnlockedEditsReachOnlyVoicesStartedAfterwards) {
  const PcmFormat format{1, 44100, 8};
  Sample sample(format, SoundTest::Tone(format, 4410));
  Mixer mixer;
  // This voice takes the frames as they stand before the edit below.
  const int before = mixer.AddVoice(sample.Frames());
  std::fill(sample.Lock(), sample.Lock() + sample.ByteSize(), 128);  // 8-bit silence
  sample.Unlock();
  // Only this voice sees the silenced bytes; the earlier voice must still play the tone.
  const int after = mixer.AddVoice(sample.Frames());
  mixer.Play(after, false);
  EXPECT_EQ(Rms(Render(mixer, 2000)), 0.0);
  mixer.Play(before, false);
  EXPECT_GT(Rms(Render(mixer, 2000)), 10000);
}

// A 16-bit sample holds its bytes only as its frames; the raw bytes must survive every way in
// and out, for both layouts.
TEST(Mixer, SampleBytesSurviveLockEditAndLoopPoints) {
  for (const PcmFormat& format : {PcmFormat{2, 22050, 16}, PcmFormat{1, 22050, 8}}) {
    const std::vector<uint8_t> tone = SoundTest::Tone(format, 300);
    Sample sample(format, tone);
    EXPECT_EQ(std::vector<uint8_t>(sample.Data(), sample.Data() + sample.ByteSize()), tone);
    uint8_t* bytes = sample.Lock();
    // Flipping bits in the first byte changes the first sample, so that sample shows whether the
    // edit survived.
    bytes[0] ^= 0x5A;
    EXPECT_EQ(sample.Data(), bytes) << "reads see the edit in progress";
    sample.Unlock();
    std::vector<uint8_t> edited = tone;
    edited[0] ^= 0x5A;
    // Setting loop points after the unlock must not rebuild the bytes from anything older than the
    // edit.
    sample.SetLoopPoints(10, 20);
    EXPECT_EQ(std::vector<uint8_t>(sample.Data(), sample.Data() + sample.ByteSize()), edited);
    EXPECT_EQ(sample.Length(), 300u);
    const auto frames = sample.Frames();
    EXPECT_EQ(frames->loopStart, 10u);
    // Frames hold one int16 per channel per frame: 600 values for the stereo layout, 300 for the
    // mono one.
    EXPECT_EQ(frames->data.size(), 300u * format.channels);
    // Each tone starts at sin(0) = 0. In 8-bit, 0x80 ^ 0x5A = 0xDA = 218 gives (218 - 128) * 256 =
    // 23040; in 16-bit, bytes 0x5A, 0x00 give 90.
    const int first = format.bits == 8 ? (edited[0] - 128) * 256 : int16_t(edited[0] | edited[1] << 8);
    EXPECT_EQ(frames->data[0], first) << format.bits;
  }
}

TEST(Mixer, RefusesBeyondItsVoicesAndEmptySamples) {
  // The mixer is capped at two voices, and handle 0 means refusal.
  Mixer mixer(2);
  const auto frames = ToneFrames({1, 44100, 16}, 10);
  // One byte cannot hold a whole 2-byte mono 16-bit frame, so there is nothing to play.
  EXPECT_EQ(mixer.AddVoice(Sample({1, 44100, 16}, {1}).Frames()), 0) << "no whole frame";
  EXPECT_EQ(mixer.AddVoice(nullptr), 0);
  const int a = mixer.AddVoice(frames);
  EXPECT_NE(a, 0);
  EXPECT_NE(mixer.AddVoice(frames), 0);
  EXPECT_EQ(mixer.AddVoice(frames), 0);
  mixer.RemoveVoice(a);
  // Removing a voice frees its slot for the next AddVoice.
  EXPECT_NE(mixer.AddVoice(frames), 0);
  // Unknown handles are ignored.
  mixer.Play(999, true);
  mixer.SetVolume(999, 0);
  EXPECT_FALSE(mixer.IsPlaying(999));
  EXPECT_FALSE(mixer.ModuleIsPlaying(999));
}

TEST(Mixer, LoudMixesClipInsteadOfWrapping) {
  Mixer mixer;
  const PcmFormat format{1, 44100, 16};
  std::vector<uint8_t> loud;
  // Four voices at 30000 sum to 120000, far past int16; every output sample must sit at 32767
  // rather than wrap negative.
  for (int i = 0; i < 1000; ++i) SoundTest::PutLe(loud, 30000, 2);
  const auto loudFrames = Sample(format, loud).Frames();
  for (int i = 0; i < 4; ++i) mixer.Play(mixer.AddVoice(loudFrames), false);
  const auto out = Render(mixer, 100);
  for (int16_t s : out) ASSERT_EQ(s, 32767);
}

TEST(Mixer, RejectsBytesThatAreNoModule) {
  Mixer mixer;
  const std::vector<uint8_t> junk(256, 0x11);
  EXPECT_EQ(mixer.AddModule(junk.data(), junk.size()), 0);
  EXPECT_EQ(mixer.AddModule(nullptr, 0), 0);
  auto truncated = SoundTest::TwoPatternModule();
  // Cut to 0x40 bytes, the module keeps its "IMPM" start but loses the order list at 0xC0 and the
  // offsets after it.
  truncated.resize(0x40);
  EXPECT_EQ(mixer.AddModule(truncated.data(), truncated.size()), 0);
}

// Run under the sanitizers, this shows the lock covers every change the main thread makes.
TEST(Mixer, ChangesWhileTheAudioThreadRenders) {
  Mixer mixer;
  const auto module = SoundTest::TwoPatternModule();
  std::atomic<bool> done{false};
  // The renderer pulls 512 frames at a time until done is set; done is set before the join so the
  // loop can end.
  std::thread audio([&] {
    std::vector<int16_t> out(512 * 2);
    while (!done) mixer.Render(out.data(), 512);
  });
  const auto frames = ToneFrames({2, 22050, 8}, 300);
  for (int i = 0; i < 300; ++i) {
    const int voice = mixer.AddVoice(frames);
    // Pans run from -10000 upward in steps of 70, ending at 20930 on the last pass.
    mixer.SetPan(voice, i * 70 - 10000);
    mixer.SetFrequency(voice, 8000 + i * 100);
    mixer.Play(voice, i % 2 == 0);
    // The handle voice - 1 may not name a live voice, so removal also meets handles that are gone.
    if (i % 3 == 0) mixer.RemoveVoice(voice - 1);
    if (i % 50 == 0) {
      const int m = mixer.AddModule(module.data(), module.size());
      mixer.PlayModule(m);
      mixer.SetModuleOrder(m, 1);
      // Every 50 passes a module is added, played and moved to order 1, and m - 2 is removed,
      // whatever it names.
      mixer.RemoveModule(m - 2);
    }
    // Master gain cycles through 0.0 to 0.9.
    mixer.SetMasterGain((i % 10) / 10.0);
  }
  done = true;
  audio.join();
  SUCCEED();
}

}  // namespace
}  // namespace Platform
