// The 23 shipped sounds: each present in exactly one form the game loads, decodable, unclipped,
// evenly loud, and each spoken phrase as long as the pirate head's lips move for it.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/gamedata_audio/GameData.h"

namespace {

namespace fs = std::filesystem;

// Reads at most count bytes from the start of the file and trims the vector to what was actually
// read, so a short file gives fewer bytes and one that cannot be opened gives none.
std::vector<unsigned char> ReadBytes(const fs::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(count);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

// Little-endian value of n bytes starting at at, built from the highest byte down; bytes 01 00
// with n = 2 give 1. The caller must make sure at + n is within the vector.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

// Big-endian 32-bit value at at, the byte order of Sun audio header fields; bytes 00 00 00 18 give
// 24.
std::uint32_t Be32(const std::vector<unsigned char>& b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Samples are interleaved by channel, as libsndfile returns them, as floats where full scale is
// 1.0.
struct Decoded {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
  // Total samples over samples per second, so 22050 mono samples at 22050 Hz give 1.0; the max
  // with 1 makes a file that failed to decode (rate 0) give 0 rather than divide by zero.
  double Seconds() const { return double(samples.size()) / std::max(1, channels * rate); }
  double Peak() const {
    double p = 0;
    for (float s : samples) p = std::max(p, double(std::fabs(s)));
    return p;
  }
  // Level of the loudest 300 ms, in dB below full scale.
  double LoudnessDb() const {
    // 300 ms in samples, e.g. 6615 at 22050 Hz mono; a sound shorter than that uses its whole
    // length as the window.
    std::size_t window = std::min(samples.size(), std::size_t(0.3 * rate * channels));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      sum += double(samples[i]) * samples[i];
      // Keeps a running sum of squares over the last window samples by dropping the sample that
      // leaves the window.
      if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
      best = std::max(best, sum);
    }
    // Mean power of the loudest window in decibels; the 1e-12 floor turns silence into -120 dB
    // instead of minus infinity.
    return 10 * std::log10(std::max(best / double(window), 1e-12));
  }
};

// Returns an empty Decoded when libsndfile cannot open the file, which the tests below catch as
// empty samples; the second resize trims to the frames actually read.
Decoded Decode(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  Decoded d;
  if (!f) return d;
  d.rate = info.samplerate;
  d.channels = info.channels;
  d.samples.resize(std::size_t(info.frames * info.channels));
  d.samples.resize(std::size_t(sf_readf_float(f, d.samples.data(), info.frames) * info.channels));
  sf_close(f);
  return d;
}

TEST(ShippedSounds, EveryNameIsShippedInExactlyOneLoadableForm) {
  int waves = 0, sun = 0, vorbis = 0;
  for (const SoundEntry& s : kSounds) {
    int forms = 0;
    for (const char* ext : kSoundForms) forms += fs::exists(GameDataDir() / "sounds" / (std::string(s.name) + ext));
    // A second form would be shadowed by the first one the loader tries.
    EXPECT_EQ(forms, 1) << s.name;
    // The extension of the path SoundPath picks for this name decides which form is counted.
    std::string ext = SoundPath(s.name).extension();
    waves += ext == ".wav";
    sun += ext == ".au";
    vorbis += ext == ".ogg";
  }
  EXPECT_GE(waves, 1);
  EXPECT_GE(sun, 1);
  // 23 / 2 is 11 in integer division, so at least 12 sounds must be Vorbis.
  EXPECT_GT(vorbis, 23 / 2) << "most sounds go through the compressed path";
  EXPECT_FALSE(fs::exists(GameDataDir() / "sounds" / "cached_click.wav"))
      << "decoding caches belong in the player's folder, not in the shipped data";
}

// The game reads WAVE and Sun audio files itself, so they must be in the plain forms it knows.
TEST(ShippedSounds, WaveAndSunFilesUseTheFormsTheGameReads) {
  for (const SoundEntry& s : kSounds) {
    fs::path path = SoundPath(s.name);
    auto b = ReadBytes(path, 64);
    if (path.extension() == ".wav") {
      ASSERT_GE(b.size(), 36u) << s.name;
      EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << s.name;
      EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << s.name;
      // With "fmt " at offset 12, its body starts at 20: the format tag is at 20 and bits per
      // sample at 34.
      EXPECT_EQ(Le(b, 20, 2), 1u) << s.name << ": only PCM format tag 1 is read";
      EXPECT_TRUE(Le(b, 34, 2) == 8 || Le(b, 34, 2) == 16) << s.name;
    } else if (path.extension() == ".au") {
      ASSERT_GE(b.size(), 24u) << s.name;
      EXPECT_EQ(std::string(b.begin(), b.begin() + 4), ".snd") << s.name;
      // Sun header fields: data offset at 4, data size at 8, encoding at 12.
      std::uint32_t encoding = Be32(b, 12);
      EXPECT_TRUE(encoding == 1 || encoding == 2) << s.name << ": mu-law or 8-bit linear only";
      EXPECT_GE(Be32(b, 4), 24u) << s.name;
      // The whole file must be exactly header plus data.
      EXPECT_EQ(fs::file_size(path), Be32(b, 4) + Be32(b, 8)) << s.name << ": size field";
    }
  }
}

TEST(ShippedSounds, DecodeUnclippedAndEvenlyLoud) {
  std::vector<double> loudness;
  for (const SoundEntry& s : kSounds) {
    Decoded d = Decode(SoundPath(s.name));
    ASSERT_FALSE(d.samples.empty()) << s.name << " does not decode";
    EXPECT_EQ(d.channels, 1) << s.name;
    EXPECT_TRUE(d.rate == 22050 || d.rate == 44100) << s.name;
    EXPECT_LT(d.Peak(), 0.95) << s.name << " leaves no headroom for mixing";
    loudness.push_back(d.LoudnessDb());
  }
  std::vector<double> sorted = loudness;
  std::sort(sorted.begin(), sorted.end());
  // The middle element of the sorted levels; with 23 sounds, index 11.
  double median = sorted[sorted.size() / 2];
  for (std::size_t i = 0; i < kSounds.size(); ++i) {
    // Very short sounds may be held back by the peak limit, never pushed above the rest.
    double low = std::string(kSounds[i].name) == "click" ? 12 : 4;
    EXPECT_LT(loudness[i], median + 4) << kSounds[i].name;
    EXPECT_GT(loudness[i], median - low) << kSounds[i].name;
  }
}

TEST(ShippedSounds, PhrasesLastAsLongAsTheirLipSync) {
  for (const SoundEntry& s : kSounds) {
    // A lip-sync length of 0 marks a sound the head does not speak; others may differ by 10%, so a
    // 2 s phrase must decode to 1.8 to 2.2 s.
    if (s.lipSyncSeconds == 0) continue;
    Decoded d = Decode(SoundPath(s.name));
    EXPECT_NEAR(d.Seconds(), s.lipSyncSeconds, 0.1 * s.lipSyncSeconds) << s.name;
  }
}

}  // namespace
