#pragma once
#include <memory>
#include <string>
#include "platform/audio/Sample.h"

namespace Zestral {

// A music sample for a name without extension: its cached "cached_<base>.wav" if present, else
// name.ogg decoded and written to that cache as a plain WAVE. Null when neither loads.
// Unlike the effects' cache this one records no source, so it is kept until deleted.
std::shared_ptr<Platform::Sample> LoadMusicSample(const std::string& name);

// The intro followed by the loop in one sample whose loop repeats only the loop part. Null unless
// both share rate, channels and sample size.
std::shared_ptr<Platform::Sample> JoinIntroAndLoop(const Platform::Sample& intro, const Platform::Sample& loop);

}  // namespace Zestral
