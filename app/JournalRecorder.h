#pragma once
#include <cstdio>
#include <string>

#include "app/Journal.h"

namespace Saltmere {

// Writes a session's journal as it happens, a line at a time and flushed, so that a journal
// survives the program dying and can go with a bug report.
class JournalRecorder {
 public:
  ~JournalRecorder();
  // False with `error` when the file cannot be made.
  bool Open(const std::string& path, std::string& error);
  void Begin(uint32_t seed, uint32_t time);
  void Write(const JournalEntry& entry);

 private:
  void Put(const std::string& text);
  std::FILE* mFile = nullptr;
};

}  // namespace Saltmere
