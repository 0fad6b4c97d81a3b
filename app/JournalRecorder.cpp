/*
 * Writes a journal to a file line by line, flushing after each line; Open must succeed first.
 */
#include "app/JournalRecorder.h"

#include <cerrno>
#include <cstring>

namespace Saltmere {

JournalRecorder::~JournalRecorder() {
  if (mFile) std::fclose(mFile);
}

bool JournalRecorder::Open(const std::string& path, std::string& error) {
  mFile = std::fopen(path.c_str(), "w");
  if (!mFile) error = "cannot write the journal " + path + ": " + std::strerror(errno);
  return mFile != nullptr;
}

void JournalRecorder::Begin(uint32_t seed, uint32_t time) { Put(FormatJournalHeader(seed, time)); }

void JournalRecorder::Write(const JournalEntry& entry) { Put(FormatJournalEntry(entry) + "\n"); }

void JournalRecorder::Put(const std::string& text) {
  // With no open file every call writes nothing, so Begin and Write after a failed Open do
  // nothing.
  if (!mFile) return;
  std::fputs(text.c_str(), mFile);
  std::fflush(mFile);
}

}  // namespace Saltmere
