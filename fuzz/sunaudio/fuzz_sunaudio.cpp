// Feeds arbitrary bytes to the Sun audio reader: it must neither crash, hang nor read outside
// the input, and what it accepts must be a playable sound no larger than its expansion allows.
#include <cstdint>
#include <cstdlib>

#include "framework/sound/SunAudioReader.h"
#include "platform/audio/Sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto sound = Zestral::ReadSunAudio(data, size);
  if (!sound) return 0;
  if (!Platform::IsPlayableFormat(sound->format) || sound->data.size() > 2 * size) std::abort();
  Platform::Sample sample(sound->format, sound->data);
  if (sample.Length() == 0) std::abort();
  return 0;
}
