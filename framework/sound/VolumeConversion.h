#pragma once

namespace Zestral {

// A 0..1 volume in hundredths of a decibel for the mixer: trunc((log10(9v + 1) - 1) * 2333),
// where anything below -2000 is silence (-10000). 1 gives 0; out-of-range values are clamped.
int VolumeToHundredthsDb(double volume);

}  // namespace Zestral
