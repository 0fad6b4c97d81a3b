#pragma once
#include <cstdint>

namespace Platform {

// Where an address of this process lies: the file mapped there and the offset in it (what
// `addr2line -e FILE OFFSET` takes for our own program and the shared libraries).
struct ModuleAddress {
  char path[512];
  uint64_t offset;
};

// Reads /proc/self/maps with plain system calls: safe in a signal handler. False when no file
// is mapped at the address.
bool FindModule(uintptr_t address, ModuleAddress& out);

// The part of a path after its last '/'.
const char* BaseName(const char* path);

}  // namespace Platform
