#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// The function names of this program (its own ELF symbol table, demangled), read once while
// nothing is wrong so that the crash handler can name the frames of a stack trace without
// reading files or allocating.
class ProgramSymbols {
 public:
  // Reads the running program's symbols; false when it has none (a stripped build).
  bool Load();
  // The function holding a run-time address and the offset into it; null when unknown.
  // Async-signal-safe.
  const char* Find(uintptr_t address, uintptr_t& displacement) const;
  size_t Count() const { return mEntries.size(); }

 private:
  struct Entry {
    uint64_t start;  // link-time address
    uint64_t size;
    uint32_t name;   // offset in mNames
  };
  bool ReadElf(const std::string& path);

  std::vector<Entry> mEntries;  // sorted by start
  std::string mNames;           // NUL-separated
  uintptr_t mLoadBias = 0;      // run-time address minus link-time address
};

}  // namespace Platform
