#include "platform/audio/SoundDecoder.h"
#include <sndfile.h>
#include "platform/Files.h"

namespace Platform {
namespace {

// Ten minutes of 48 kHz stereo: far beyond any sound effect, and a bound on what a corrupt
// length field can make us allocate.
constexpr sf_count_t MAX_FRAMES = 48000 * 600;

struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

std::shared_ptr<Sample> DecodeSoundFile(const std::string& name) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(ResolveRead(name).c_str(), SFM_READ, &info));
  if (!file) return nullptr;
  const PcmFormat format{info.channels, info.samplerate, 16};
  if (!IsPlayableFormat(format)) return nullptr;

  std::vector<int16_t> samples;
  std::vector<int16_t> block(4096 * size_t(format.channels));
  sf_count_t total = 0;
  while (total < MAX_FRAMES) {
    const sf_count_t got = sf_readf_short(file.get(), block.data(), 4096);
    if (got <= 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + got * format.channels);
    total += got;
  }
  if (samples.empty()) return nullptr;

  std::vector<uint8_t> pcm(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[2 * i] = static_cast<uint8_t>(samples[i] & 0xFF);
    pcm[2 * i + 1] = static_cast<uint8_t>((samples[i] >> 8) & 0xFF);
  }
  return std::make_shared<Sample>(format, std::move(pcm));
}

}  // namespace Platform
