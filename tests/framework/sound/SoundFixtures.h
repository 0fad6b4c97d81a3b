#pragma once
// Fixtures for the sound tests: a private user folder, sound files built byte by byte (WAVE, Sun
// audio, a two-pattern Impulse Tracker module), Ogg files encoded at test time, and level meters.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "platform/audio/PcmFormat.h"
#include "tests/framework/sound/ItWriter.h"

namespace SoundTest {

namespace fs = std::filesystem;

// Points the user's folder at a fresh temporary one for the test's lifetime, and the data folder
// at an empty one beside it, so the game's own sounds never stand in for a fixture.
class UserDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    dir_ = fs::temp_directory_path() /
           ("saltmere-sound-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(dir_ / "sounds");
    fs::create_directories(dir_.string() + "-data");
    setenv("SALTMERE_USER_DIR", dir_.c_str(), 1);
    setenv("SALTMERE_DATA_DIR", (dir_.string() + "-data").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    fs::remove_all(dir_.string() + "-data", ignored);
  }
  fs::path Path(const std::string& relative) const { return dir_ / relative; }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Read(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

inline void PutBe(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A sine of `frames` frames at `hz`, full scale times `amplitude`, in the format's PCM layout.
inline std::vector<uint8_t> Tone(const Platform::PcmFormat& format, int frames, double hz = 441,
                                 double amplitude = 0.5) {
  std::vector<uint8_t> pcm;
  for (int i = 0; i < frames; ++i) {
    const double x = amplitude * std::sin(2 * M_PI * hz * i / format.rate);
    for (int c = 0; c < format.channels; ++c) {
      if (format.bits == 8) pcm.push_back(static_cast<uint8_t>(128 + std::lround(x * 127)));
      else PutLe(pcm, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))), 2);
    }
  }
  return pcm;
}

// A RIFF/WAVE file assembled chunk by chunk, so tests can put chunks in any order or lie about
// their sizes.
struct WaveBuilder {
  std::vector<uint8_t> body;
  WaveBuilder& Chunk(const std::string& id, const std::vector<uint8_t>& payload, bool pad = true) {
    return RawChunk(id, static_cast<uint32_t>(payload.size()), payload, pad);
  }
  WaveBuilder& RawChunk(const std::string& id, uint32_t declaredSize, const std::vector<uint8_t>& payload,
                        bool pad = true) {
    PutText(body, id);
    PutLe(body, declaredSize, 4);
    body.insert(body.end(), payload.begin(), payload.end());
    if (pad && (payload.size() & 1)) body.push_back(0);
    return *this;
  }
  WaveBuilder& Format(const Platform::PcmFormat& f, int tag = 1, int extra = 0) {
    std::vector<uint8_t> p;
    PutLe(p, tag, 2);
    PutLe(p, f.channels, 2);
    PutLe(p, f.rate, 4);
    PutLe(p, uint64_t(f.rate) * f.BlockAlign(), 4);
    PutLe(p, f.BlockAlign(), 2);
    PutLe(p, f.bits, 2);
    p.resize(p.size() + extra, 0);
    return Chunk("fmt ", p);
  }
  WaveBuilder& Dep(const std::string& name, uint64_t time) {
    std::vector<uint8_t> p;
    PutLe(p, name.size(), 2);
    PutText(p, name);
    PutLe(p, time, 8);
    return Chunk("dep ", p, false);
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    PutLe(out, body.size() + 4, 4);
    PutText(out, "WAVE");
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
};

inline std::vector<uint8_t> SimpleWave(const Platform::PcmFormat& format, const std::vector<uint8_t>& pcm) {
  return WaveBuilder().Format(format).Chunk("data", pcm).Bytes();
}

inline std::vector<uint8_t> SunAudio(uint32_t encoding, uint32_t rate, uint32_t channels,
                                     const std::vector<uint8_t>& samples, uint32_t offset = 24,
                                     uint32_t declaredSize = 0xFFFFFFFE) {
  std::vector<uint8_t> out;
  PutText(out, ".snd");
  PutBe(out, offset);
  PutBe(out, declaredSize == 0xFFFFFFFE ? static_cast<uint32_t>(samples.size()) : declaredSize);
  PutBe(out, encoding);
  PutBe(out, rate);
  PutBe(out, channels);
  out.resize(std::max<size_t>(out.size(), offset), 0);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// Encodes 16-bit interleaved samples (Ogg Vorbis unless told otherwise); false if libsndfile cannot.
inline bool WriteOgg(const fs::path& path, int rate, int channels, const std::vector<int16_t>& samples,
                     int format = SF_FORMAT_OGG | SF_FORMAT_VORBIS) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  const bool ok = sf_writef_short(file, samples.data(), frames) == frames;
  sf_close(file);
  return ok;
}

inline std::vector<int16_t> SineSamples(int rate, int frames, double hz = 441, double amplitude = 0.5) {
  std::vector<int16_t> out(frames);
  for (int i = 0; i < frames; ++i)
    out[i] = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
  return out;
}

// Root-mean-square level of one channel (0 left, 1 right) of interleaved stereo, 0..32768.
inline double Rms(const std::vector<int16_t>& stereo, int channel) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = channel; i < stereo.size(); i += 2, ++n) sum += double(stereo[i]) * stereo[i];
  return n ? std::sqrt(sum / n) : 0.0;
}
inline double Rms(const std::vector<int16_t>& stereo) { return std::max(Rms(stereo, 0), Rms(stereo, 1)); }

}  // namespace SoundTest
