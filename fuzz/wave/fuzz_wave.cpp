// Feeds arbitrary bytes to the WAVE reader, "dep " chunks included: it must neither crash, hang
// nor read outside the input, and what it accepts must be a playable sound that fits the input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/sound/WaveReader.h"
#include "platform/audio/Sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Only a dependency named "ok" is current (time 1), so both outcomes of the check are reached.
  const Zestral::FileTimeLookup times = [](const std::string& name) { return name == "ok" ? 1u : 0u; };
  const auto sound = Zestral::ReadWave(data, size, times);
  if (!sound) return 0;
  if (!Platform::IsPlayableFormat(sound->format) || sound->data.size() > size ||
      sound->data.size() < static_cast<size_t>(sound->format.BlockAlign()))
    std::abort();
  Platform::Sample sample(sound->format, sound->data);  // what a load does with it next
  if (sample.Length() == 0) std::abort();
  return 0;
}
