/*
 * Finds which mapped file holds an address of this process by scanning /proc/self/maps with only
 * open, read and close. The file is read in 4096-byte chunks and split into lines in a fixed
 * buffer, with no allocation. Each complete line goes to MatchLine, which parses the address range
 * and file offset. For a line naming a path, it copies the path and turns the address into an
 * offset within that file.
 */
#include "platform/ProcessMaps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>

namespace Platform {

namespace {

// Reads hexadecimal digits at `p`; returns the position after them.
const char* ParseHex(const char* p, uint64_t& value) {
  value = 0;
  for (;; ++p) {
    char c = *p;
    unsigned digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return p;
    value = value * 16 + digit;
  }
}

const char* SkipField(const char* p) {
  while (*p && *p != ' ') ++p;
  while (*p == ' ') ++p;
  return p;
}

// One line: "start-end perms offset dev inode   path".
bool MatchLine(const char* line, uintptr_t address, ModuleAddress& out) {
  uint64_t start, end, offset;
  const char* p = ParseHex(line, start);
  if (*p != '-') return false;
  p = ParseHex(p + 1, end);
  if (address < start || address >= end) return false;
  p = SkipField(p + 1);  // perms
  p = ParseHex(p, offset);
  p = SkipField(SkipField(SkipField(p)));  // offset's end, dev, inode
  if (*p != '/') return false;  // anonymous memory, the stack, the heap
  size_t n = 0;
  while (p[n] && n + 1 < sizeof out.path) {
    out.path[n] = p[n];
    ++n;
  }
  out.path[n] = 0;
  // Example: address 0x5000 in a mapping that starts at 0x4000 with file offset 0x1000 gives
  // offset 0x2000 in the file.
  out.offset = address - start + offset;
  return true;
}

}  // namespace

bool FindModule(uintptr_t address, ModuleAddress& out) {
  int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char chunk[4096];
  char line[1024];
  size_t lineLength = 0;
  bool found = false;
  ssize_t n;
  while (!found && (n = read(fd, chunk, sizeof chunk)) > 0) {
    for (ssize_t i = 0; i < n && !found; ++i) {
      if (chunk[i] != '\n') {
        // Characters past the 1023rd of an overlong line are dropped, so the line is still matched
        // on its start.
        if (lineLength + 1 < sizeof line) line[lineLength++] = chunk[i];
        continue;
      }
      // Only lines ended by '\n' reach MatchLine.
      line[lineLength] = 0;
      found = MatchLine(line, address, out);
      lineLength = 0;
    }
  }
  close(fd);
  return found;
}

const char* BaseName(const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/') base = p + 1;
  return base;
}

}  // namespace Platform
