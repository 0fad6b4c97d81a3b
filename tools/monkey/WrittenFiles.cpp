/*
 * Notices when the game has written one of its files by keeping each file's last-write time and
 * size. Each file that changed is read back through the game's own parser or writer. Check
 * rebuilds the list of files on every call, asks Changed about each one, counts the changed files,
 * and stops at the first one that fails its check.
 */
#include "tools/monkey/WrittenFiles.h"

#include <vector>

#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/screens/HighScoreTable.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"

namespace Saltmere {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Read(const fs::path& path) {
  std::vector<uint8_t> bytes;
  // A failed read gives an empty vector, so an unreadable file is treated the same as an empty
  // one.
  if (!Platform::ReadFile(path.string(), bytes)) bytes.clear();
  return bytes;
}

std::string SavedGameFault(const fs::path& path) {
  SavedGame game;
  std::string why;
  if (ParseSavedGame(Read(path), game, &why) != SaveParse::OK) return "saved game refused: " + why;
  return "";
}

// The table read as of the day it was written must write back to the same bytes.
std::string HighScoresFault(const fs::path& path) {
  const std::vector<uint8_t> bytes = Read(path);
  if (bytes.size() < 4) return "high-score file cut short";
  // The first four bytes are the day, little-endian. For example, 05 00 00 00 gives day 5, and the
  // check needs at least four bytes before it can read them.
  const int day = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
  HighScoreTable table;
  table.FromBytes(bytes, day);
  return table.ToBytes(day) == bytes ? "" : "high-score file does not read back";
}

std::string SettingsFault() {
  Platform::SettingsStore settings;
  // The settings load from the store's own path, and their text saved again must equal the bytes
  // on disk.
  if (!settings.Load()) return "settings file unreadable";
  const std::vector<uint8_t> bytes = Read(Platform::SettingsStore::FilePath());
  return settings.SaveText() == std::string(bytes.begin(), bytes.end())
             ? ""
             : "settings file does not read back";
}

std::string ScorePageFault(const fs::path& path) {
  return Read(path).empty() ? "score page empty or unreadable" : "";
}

}  // namespace

// The stamp is the pair of write time and size. A path seen for the first time counts as changed.
// A rewrite that keeps both the same time and the same size counts as unchanged.
bool WrittenFiles::Changed(const fs::path& path) {
  std::error_code ec;
  const auto time = fs::last_write_time(path, ec);
  if (ec) return false;  // absent (never written, or deleted as the game does)
  const Stamp stamp{time, fs::file_size(path, ec)};
  auto [it, added] = mSeen.emplace(path, stamp);
  if (!added && it->second == stamp) return false;
  it->second = stamp;
  return true;
}

std::string WrittenFiles::Check(int& written) {
  const fs::path user = Platform::UserDir();
  std::vector<std::pair<fs::path, std::string (*)(const fs::path&)>> files = {
      {Platform::ResolveWrite(Board::SAVE_FILE), SavedGameFault},
      {user / HighScoreTable::FILE_NAME, HighScoresFault},
      {Platform::SettingsStore::FilePath(), [](const fs::path&) { return SettingsFault(); }},
  };
  // Score pages are looked up again on every call, so pages created since the last call are also
  // tracked.
  for (const std::string& page : Platform::FindFiles("", "score*.html"))
    files.emplace_back(user / page, ScorePageFault);
  for (const auto& [path, fault] : files) {
    if (!Changed(path)) continue;
    // A file is counted before it is checked, so one that fails its check is still counted.
    ++written;
    std::string why = fault(path);
    if (!why.empty()) return path.filename().string() + ": " + why;
  }
  return "";
}

}  // namespace Saltmere
