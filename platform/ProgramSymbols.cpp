/*
 * Builds a sorted table of this program's function symbols for later lookup by run-time address.
 * Load clears the table, takes the load bias of the first object dl_iterate_phdr reports, and has
 * ReadElf parse the 64-bit ELF file at ExecutablePath. ReadElf reads the section headers, then the
 * full symbol table (or else the dynamic one) and its string table. Each function with a nonzero
 * address and size is kept as a start, a size and an offset into one NUL-separated string of
 * demangled names. Find subtracts the bias and binary-searches the starts, reading no file and
 * allocating nothing.
 */
#include "platform/ProgramSymbols.h"

#include <cxxabi.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/Files.h"

namespace Platform {

namespace {

int FirstObjectBias(dl_phdr_info* info, size_t, void* data) {
  *static_cast<uintptr_t*>(data) = info->dlpi_addr;
  // Returning nonzero stops the iteration after this first object.
  return 1;  // the first object is the program itself
}

template <typename T>
bool ReadAt(std::ifstream& in, uint64_t offset, T* out, size_t count) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(sizeof(T) * count));
  return static_cast<bool>(in);
}

std::string Demangled(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // Names that do not demangle, such as C function names, are kept as they are.
  if (status != 0 || !readable) return name;
  std::string result(readable);
  std::free(readable);
  return result;
}

}  // namespace

bool ProgramSymbols::Load() {
  mEntries.clear();
  mNames.clear();
  dl_iterate_phdr(&FirstObjectBias, &mLoadBias);
  return ReadElf(ExecutablePath());
}

bool ProgramSymbols::ReadElf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header;
  if (!in || !ReadAt(in, 0, &header, 1) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
    return false;
  // An e_shnum of 0 leaves sections empty, and the file is refused.
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (sections.empty() || !ReadAt(in, header.e_shoff, sections.data(), sections.size()))
    return false;
  // The full table when the build kept it, else the exported names only.
  auto table = std::find_if(sections.begin(), sections.end(),
                            [](const Elf64_Shdr& s) { return s.sh_type == SHT_SYMTAB; });
  if (table == sections.end())
    table = std::find_if(sections.begin(), sections.end(),
                         [](const Elf64_Shdr& s) { return s.sh_type == SHT_DYNSYM; });
  if (table == sections.end() || table->sh_link >= sections.size()) return false;
  const Elf64_Shdr& strings = sections[table->sh_link];
  std::vector<Elf64_Sym> symbols(table->sh_size / sizeof(Elf64_Sym));
  // The extra zero byte ends the last name even when the table lacks its own terminator.
  std::vector<char> names(strings.sh_size + 1, 0);
  if (!ReadAt(in, table->sh_offset, symbols.data(), symbols.size()) ||
      !ReadAt(in, strings.sh_offset, names.data(), strings.sh_size))
    return false;
  for (const Elf64_Sym& s : symbols) {
    if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_value == 0 || s.st_size == 0 ||
        s.st_name >= strings.sh_size)
      continue;
    // The name offset is taken before appending, so it points at this name's first character.
    mEntries.push_back({s.st_value, s.st_size, static_cast<uint32_t>(mNames.size())});
    mNames += Demangled(&names[s.st_name]);
    mNames += '\0';
  }
  // Find's binary search depends on this order.
  std::sort(mEntries.begin(), mEntries.end(),
            [](const Entry& a, const Entry& b) { return a.start < b.start; });
  return !mEntries.empty();
}

const char* ProgramSymbols::Find(uintptr_t address, uintptr_t& displacement) const {
  const uint64_t linkAddress = address - mLoadBias;
  // The last entry starting at or below the address.
  size_t low = 0, high = mEntries.size();
  while (low < high) {
    size_t mid = (low + high) / 2;
    // Example: with starts 0x100, 0x200 and 0x300 and address 0x250, the loop ends with low = 2,
    // so entry 0x200 is tested; if its size is 0x40, the address lies past its end and null is
    // returned.
    if (mEntries[mid].start <= linkAddress) low = mid + 1;
    else high = mid;
  }
  if (low == 0) return nullptr;
  const Entry& e = mEntries[low - 1];
  if (linkAddress >= e.start + e.size) return nullptr;
  displacement = linkAddress - e.start;
  return mNames.data() + e.name;
}

}  // namespace Platform
