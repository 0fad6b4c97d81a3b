#pragma once
#include <string>
#include <vector>

namespace Zestral {

// The sounds a folder offers, by the base names the sound manager loads them under: every
// .wav, .ogg, .mp3 or .au file (the lower-case forms the manager tries) without its extension,
// a name given in several forms listed once, sorted. The manager's own "cached_" copies are not sounds of their own.
// An unreadable or missing folder offers none.
std::vector<std::string> FindSoundNames(const std::string& folder);

}  // namespace Zestral
