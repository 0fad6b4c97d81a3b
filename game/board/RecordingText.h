#pragma once
#include <string>

#include "game/board/Buffer.h"

namespace Saltmere {

// The recording as text: the bit count as eight uppercase hexadecimal digits, then the bits in
// groups of six (first bit lowest), each group one character of RECORDING_ALPHABET.
extern const char RECORDING_ALPHABET[65];

std::string RecordingToText(const Zestral::Buffer& stream);

// Reads a recording text. A text of three characters or fewer is an empty stream. Lenient, so it
// never fails: a character outside the alphabet counts as value 0, a count digit that is not
// hexadecimal as 0, and the stream ends where the characters do. `clean` (if given) is set to
// whether the text was well formed: valid characters, exactly as many as the count needs.
Zestral::Buffer RecordingFromText(const std::string& text, bool* clean = nullptr);

}  // namespace Saltmere
