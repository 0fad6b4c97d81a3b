// Any text as an input journal: reading fails with a line-numbered reason or succeeds, never
// crashes or runs away, and a journal read writes out to a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Journal.h"

namespace {

std::string Text(const Saltmere::Journal& journal) {
  std::string text = Saltmere::FormatJournalHeader(journal.seed, journal.time);
  for (const Saltmere::JournalEntry& entry : journal.entries)
    text += Saltmere::FormatJournalEntry(entry) + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Saltmere::Journal journal;
  std::string error;
  if (!Saltmere::ParseJournal(std::string(reinterpret_cast<const char*>(data), size), journal,
                              error)) {
    if (error.rfind("line ", 0) != 0) std::abort();  // every failure names its line
    return 0;
  }
  const std::string text = Text(journal);
  Saltmere::Journal again;
  if (!Saltmere::ParseJournal(text, again, error) || Text(again) != text) std::abort();
  return 0;
}
