/*
 * Keeps typed settings in a map by name and converts them to and from the line format described
 * below. Load reads the whole file and hands the text to LoadText, which parses each line on its
 * own and keeps the last valid value for a name. Save turns the map into text with SaveText and
 * writes it through WriteFileAtomic. The Get and Set methods touch only the map, so changes reach
 * the file only when Save is called.
 */
#include "platform/SettingsStore.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/Files.h"

// The file holds one value a line: "int <name>=<decimal>" or "str <name>=<text>", with '\\',
// '=', CR and LF escaped in names and texts as \\, \=, \r and \n. Lines that do not read this
// way are skipped, so a damaged file loses only what is damaged.
namespace Platform {

namespace {

// Example: the name a=b is written as a\=b, so the first unescaped '=' on a line always ends the
// name.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '=': out += "\\="; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Unescapes text up to an unescaped '=' (when stopAtEquals) or the end. Returns the position
// after what it read, or npos when the text is malformed.
size_t Unescape(const std::string& line, size_t from, bool stopAtEquals, std::string& out) {
  size_t i = from;
  while (i < line.size()) {
    char c = line[i];
    if (c == '=' && stopAtEquals) return i;
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    // A backslash as the last character has nothing to escape, so the line is malformed.
    if (i + 1 >= line.size()) return std::string::npos;
    switch (line[i + 1]) {
      case '\\': out += '\\'; break;
      case '=': out += '='; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::string::npos;
    }
    i += 2;
  }
  // A search for '=' that reaches the end means the line has no value part, so it is skipped.
  return stopAtEquals ? std::string::npos : i;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // strtoll accepts leading spaces and a sign; the end check refuses trailing text such as 12x,
  // and errno catches values beyond long long.
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  value = static_cast<int32_t>(v);
  return true;
}

}  // namespace

std::string SettingsStore::FilePath() { return ConfigDir() + "/settings.txt"; }

bool SettingsStore::Load() {
  mValues.clear();
  std::vector<uint8_t> bytes;
  if (!ReadFile(FilePath(), bytes)) return false;
  LoadText(std::string(bytes.begin(), bytes.end()));
  return true;
}

void SettingsStore::LoadText(const std::string& contents) {
  mValues.clear();
  size_t start = 0;
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on Windows
    // Moving past the newline; on the final line this passes the size and ends the loop.
    start = end + 1;

    // rfind from position 0 only tests the prefix; the header line SaveText writes starts with
    // neither prefix and is skipped.
    const bool isInt = line.rfind("int ", 0) == 0;
    if (!isInt && line.rfind("str ", 0) != 0) continue;
    std::string name;
    const size_t equals = Unescape(line, 4, true, name);
    if (equals == std::string::npos || name.empty()) continue;
    std::string text;
    if (Unescape(line, equals + 1, false, text) == std::string::npos) continue;
    Value value;
    value.isInt = isInt;
    // An int whose text is not a 32-bit decimal drops the line, so an earlier value for that name
    // survives.
    if (isInt && !ParseInt32(text, value.number)) continue;
    if (!isInt) value.text = std::move(text);
    // A later valid line for the same name replaces the earlier one.
    mValues[name] = std::move(value);
  }
}

bool SettingsStore::Save() const {
  const std::string out = SaveText();
  return WriteFileAtomic(FilePath(), out.data(), out.size());
}

std::string SettingsStore::SaveText() const {
  // The map is ordered, so names are written sorted and the same settings always give the same
  // text.
  std::string out = "# Saltmere settings\n";
  for (const auto& [name, value] : mValues) {
    out += value.isInt ? "int " : "str ";
    out += Escape(name) + "=" + (value.isInt ? std::to_string(value.number) : Escape(value.text));
    out += '\n';
  }
  return out;
}

bool SettingsStore::GetInt(const std::string& name, int32_t& value) const {
  auto it = mValues.find(name);
  if (it == mValues.end() || !it->second.isInt) return false;
  value = it->second.number;
  return true;
}

bool SettingsStore::GetString(const std::string& name, std::string& value) const {
  auto it = mValues.find(name);
  if (it == mValues.end() || it->second.isInt) return false;
  value = it->second.text;
  return true;
}

void SettingsStore::SetInt(const std::string& name, int32_t value) {
  // Setting replaces any value of either type under the name.
  mValues[name] = Value{true, value, {}};
}

void SettingsStore::SetString(const std::string& name, const std::string& value) {
  mValues[name] = Value{false, 0, value};
}

void SettingsStore::Remove(const std::string& name) { mValues.erase(name); }

}  // namespace Platform
