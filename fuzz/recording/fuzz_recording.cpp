// Any text as a recording: reading never fails or runs away, and a clean text reads back to
// itself.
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
    // Lowercase count digits are read but written uppercase; compare the decoded streams.
    if (Saltmere::RecordingFromText(again).Bytes() != stream.Bytes()) std::abort();
    if (again.substr(8) != text.substr(8)) std::abort();
  }
  return 0;
}
