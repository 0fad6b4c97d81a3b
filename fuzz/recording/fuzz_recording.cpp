// Any text as a recording: reading never fails or runs away, and the stream of a clean text
// survives writing and reading again. (The text itself need not: the last character's unused
// high bits and the case of the count's digits are not kept.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/board/RecordingText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool clean = false;
  Zestral::Buffer stream = Saltmere::RecordingFromText(text, &clean);
  if (stream.BitCount() > 6 * size) std::abort();
  if (clean && size > 3) {
    std::string again = Saltmere::RecordingToText(stream);
    Zestral::Buffer back = Saltmere::RecordingFromText(again);
    if (back.Bytes() != stream.Bytes() || back.BitCount() != stream.BitCount()) std::abort();
  }
  return 0;
}
