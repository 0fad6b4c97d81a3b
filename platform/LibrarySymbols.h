#pragma once
#include <cstddef>
#include <cstdint>

namespace Platform {

// The exported function (from the dynamic symbol table) that holds a file offset of the ELF file
// at `path`, as FindModule gives it, found with plain reads so that a signal handler can name a
// shared library's frames. The name, mangled as exported, is copied into `name` (cut to fit).
// False when no exported function holds the offset.
bool FindExportedFunction(const char* path, uint64_t fileOffset, char* name, size_t nameSize,
                          uint64_t& displacement);

}  // namespace Platform
