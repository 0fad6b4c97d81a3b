/*
 * Names the exported function around a file offset of a 64-bit ELF library. The offset becomes a
 * link-time address through the loadable segment that maps it. The dynamic symbol table is then
 * scanned in fixed chunks for a function whose range holds that address, and the function's name
 * is read from the linked string table. The file is touched only by open, pread and close, into
 * stack buffers and the caller's buffer.
 */
#include "platform/LibrarySymbols.h"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace Platform {

namespace {

// Each read brings 64 symbols into a stack array of 64 * 24 bytes, so the table is never held
// whole.
constexpr int SYMBOLS_PER_READ = 64;

bool ReadAt(int fd, uint64_t offset, void* out, size_t size) {
  return pread(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// The link-time address of a file offset, through the loadable segment that maps it.
bool OffsetToAddress(int fd, const Elf64_Ehdr& header, uint64_t offset, uint64_t& address) {
  // For example, a loadable segment with p_offset 0x1000 and p_vaddr 0x201000 turns offset 0x1234
  // into 0x201234. An unreadable header, or an offset in no loadable segment, gives false.
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    if (!ReadAt(fd, header.e_phoff + static_cast<uint64_t>(i) * sizeof segment, &segment,
                sizeof segment))
      return false;
    if (segment.p_type == PT_LOAD && offset >= segment.p_offset &&
        offset < segment.p_offset + segment.p_filesz) {
      address = offset - segment.p_offset + segment.p_vaddr;
      return true;
    }
  }
  return false;
}

bool FindSection(int fd, const Elf64_Ehdr& header, uint32_t type, Elf64_Shdr& out) {
  // The first section of this type wins; a header that cannot be read is passed over.
  for (int i = 0; i < header.e_shnum; ++i)
    if (ReadAt(fd, header.e_shoff + static_cast<uint64_t>(i) * sizeof out, &out, sizeof out) &&
        out.sh_type == type)
      return true;
  return false;
}

bool IsFunction(const Elf64_Sym& s) {
  const int type = ELF64_ST_TYPE(s.st_info);
  // Imports carry value 0 and are skipped; GNU indirect functions count as functions.
  return (type == STT_FUNC || type == STT_GNU_IFUNC) && s.st_value != 0;
}

bool Search(int fd, uint64_t fileOffset, char* name, size_t nameSize, uint64_t& displacement) {
  Elf64_Ehdr header;
  uint64_t address = 0;
  Elf64_Shdr table, strings;
  // The checks run in order: ELF magic, 64-bit class, the address for the offset, the dynamic
  // symbol table, then its string table's header through sh_link.
  if (!ReadAt(fd, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || !OffsetToAddress(fd, header, fileOffset, address) ||
      !FindSection(fd, header, SHT_DYNSYM, table) || table.sh_link >= header.e_shnum ||
      !ReadAt(fd, header.e_shoff + table.sh_link * sizeof strings, &strings, sizeof strings))
    return false;
  Elf64_Sym chunk[SYMBOLS_PER_READ];
  const uint64_t count = table.sh_size / sizeof(Elf64_Sym);
  uint32_t bestName = 0;
  bool found = false;
  for (uint64_t first = 0; first < count; first += SYMBOLS_PER_READ) {
    const uint64_t n = count - first < SYMBOLS_PER_READ ? count - first : SYMBOLS_PER_READ;
    if (!ReadAt(fd, table.sh_offset + first * sizeof(Elf64_Sym), chunk, n * sizeof(Elf64_Sym)))
      return false;
    for (uint64_t i = 0; i < n; ++i) {
      const Elf64_Sym& s = chunk[i];
      // Every chunk is scanned to the end, so if ranges overlap, the last symbol that covers the
      // address decides the name and the displacement.
      if (IsFunction(s) && address >= s.st_value && address < s.st_value + s.st_size) {
        bestName = s.st_name;
        displacement = address - s.st_value;
        found = true;
      }
    }
  }
  if (!found || nameSize == 0) return false;
  // At most nameSize - 1 bytes are read and then terminated, so a longer name comes back cut
  // short; an empty name gives false.
  const ssize_t got = pread(fd, name, nameSize - 1, static_cast<off_t>(strings.sh_offset + bestName));
  if (got <= 0) return false;
  name[got] = 0;
  return name[0] != 0;
}

}  // namespace

bool FindExportedFunction(const char* path, uint64_t fileOffset, char* name, size_t nameSize,
                          uint64_t& displacement) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool found = Search(fd, fileOffset, name, nameSize, displacement);
  close(fd);
  return found;
}

}  // namespace Platform
