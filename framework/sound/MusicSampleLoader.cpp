/*
 * Builds music samples: one loaded through a cache of plain WAVE files decoded from Ogg, or an
 * intro and a loop joined into a single looping sample.
 */
#include "framework/sound/MusicSampleLoader.h"
#include "framework/sound/WaveWriter.h"
#include "platform/Files.h"
#include "platform/audio/SoundDecoder.h"

namespace Zestral {

std::shared_ptr<Platform::Sample> LoadMusicSample(const std::string& name) {
  const std::string cached = CachedSoundName(name);
  // A cached file that exists but fails to decode falls through to decoding the Ogg again and
  // overwriting the cache.
  if (Platform::FileExists(cached))
    if (auto sample = Platform::DecodeSoundFile(cached)) return sample;
  auto sample = Platform::DecodeSoundFile(name + ".ogg");
  if (!sample) return nullptr;
  const auto bytes = BuildPlainWave(sample->Format(), sample->Data(), sample->ByteSize());
  (void)Platform::WriteFileAtomic(cached, bytes.data(), bytes.size());  // only a cache
  return sample;
}

std::shared_ptr<Platform::Sample> JoinIntroAndLoop(const Platform::Sample& intro, const Platform::Sample& loop) {
  if (!(intro.Format() == loop.Format())) return nullptr;
  std::vector<uint8_t> pcm(intro.Data(), intro.Data() + intro.ByteSize());
  pcm.insert(pcm.end(), loop.Data(), loop.Data() + loop.ByteSize());
  auto joined = std::make_shared<Platform::Sample>(intro.Format(), std::move(pcm));
  joined->SetLoopMode(Platform::SAMPLE_LOOP_NORMAL);
  // With a 1000-long intro and a 500-long loop, the loop runs 1000..1500, so only the loop part
  // repeats.
  joined->SetLoopPoints(intro.Length(), joined->Length());
  return joined;
}

}  // namespace Zestral
