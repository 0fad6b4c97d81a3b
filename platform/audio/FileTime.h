#pragma once
#include <cstdint>
#include <string>

namespace Platform {

// A file's last-write time as a Windows FILETIME value (100 ns ticks since 1601-01-01 UTC), the
// unit the cached sound files store; full precision, so a source rewritten within the same second
// still counts as changed. 0 when the file does not exist. The name goes through ResolveRead.
uint64_t FileTimeOf(const std::string& name);

}  // namespace Platform
