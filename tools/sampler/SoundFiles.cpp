/*
 * Lists the sound base names in a folder by scanning it once and collecting the matching stems in
 * a std::set, which drops duplicates and sorts them.
 */
#include "tools/sampler/SoundFiles.h"

#include <filesystem>
#include <set>

namespace Zestral {

namespace {

bool IsSoundExtension(const std::string& extension) {
  return extension == ".wav" || extension == ".ogg" || extension == ".mp3" || extension == ".au";
}

}  // namespace

std::vector<std::string> FindSoundNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::set<std::string> names;
  std::error_code ec;
  // The error_code overloads end the scan at the first error instead of throwing, so a missing
  // folder gives an empty list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::string base = path.stem().string();
    if (!it->is_regular_file(ec) || !IsSoundExtension(path.extension().string())) continue;
    // rfind at position 0 tests for the "cached_" prefix.
    if (base.empty() || base.rfind("cached_", 0) == 0) continue;
    names.insert(base);
  }
  return {names.begin(), names.end()};
}

}  // namespace Zestral
