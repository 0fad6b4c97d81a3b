#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace Saltmere {

// The files the game writes (saved game, high scores, settings, score pages), each read back
// through the game's own reader whenever it changed on disk.
class WrittenFiles {
 public:
  // Reads back every file changed since the last call, counting them in `written`; the first
  // that does not load comes back as a fault ("" when all do).
  std::string Check(int& written);

 private:
  using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
  bool Changed(const std::filesystem::path& path);
  std::map<std::filesystem::path, Stamp> mSeen;
};

}  // namespace Saltmere
