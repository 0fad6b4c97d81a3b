/*
 * Maps a 0..1 volume onto the mixer's hundredths-of-a-decibel scale logarithmically.
 */
#include "framework/sound/VolumeConversion.h"
#include <algorithm>
#include <cmath>
#include "platform/audio/Mixer.h"

namespace Zestral {

int VolumeToHundredthsDb(double volume) {
  if (!(volume > 0)) return Platform::SILENT_VOLUME;  // also NaN
  // 0.5 gives log10(5.5) - 1 = -0.26, times 2333 truncated to -605.
  const int db = static_cast<int>(std::trunc((std::log10(9 * std::min(volume, 1.0) + 1) - 1) * 2333));
  return db < -2000 ? Platform::SILENT_VOLUME : db;
}

}  // namespace Zestral
