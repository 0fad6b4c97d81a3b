#pragma once
#include <memory>
#include <string>
#include "platform/audio/Sample.h"

namespace Platform {

// Decodes a compressed sound file (Ogg Vorbis, MP3; also anything else libsndfile reads) to a
// 16-bit sample at the file's own rate and channel count. Null when the file is missing, is not
// a sound, has more than two channels or decodes to nothing. The name goes through ResolveRead.
std::shared_ptr<Sample> DecodeSoundFile(const std::string& name);

}  // namespace Platform
