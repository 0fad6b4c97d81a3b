/*
 * Builds the score upload page. The template is read into memory, split into lines that
 * FillScorePageLine fills one placeholder each, and written under a name cycling through 100
 * numbers after earlier score<digits>.html pages are deleted. Failures come back as error text in
 * ScorePageResult.
 */
#include "game/screens/ScoreUploadPage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace Saltmere {

namespace {

constexpr int PAGE_NUMBERS = 100;
const std::string PAGE_PREFIX = "score";
const std::string PAGE_SUFFIX = ".html";

bool IsScorePageName(const std::string& file) {
  // At least one character must sit between prefix and suffix, so "score.html" is refused.
  if (file.size() <= PAGE_PREFIX.size() + PAGE_SUFFIX.size()) return false;
  if (file.compare(0, PAGE_PREFIX.size(), PAGE_PREFIX) != 0) return false;
  if (file.compare(file.size() - PAGE_SUFFIX.size(), PAGE_SUFFIX.size(), PAGE_SUFFIX) != 0)
    return false;
  return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(PAGE_PREFIX.size()),
                     file.end() - static_cast<std::ptrdiff_t>(PAGE_SUFFIX.size()),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

void DeleteOldPages() {
  // The wildcard also matches names such as scoreboard.html, hence the digit check before
  // deleting.
  for (const std::string& file : Platform::FindFiles("", PAGE_PREFIX + "*" + PAGE_SUFFIX))
    if (IsScorePageName(file)) Platform::DeleteFile(file);
}

std::string FillTemplate(const std::string& text, const std::string& nameValue,
                         const std::string& dataValue) {
  std::string page;
  size_t pos = 0;
  // A trailing line feed ends the loop without adding an empty line, so "a\nb" and "a\nb\n" both
  // give "a\nb\n".
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    page += FillScorePageLine(text.substr(pos, end - pos), nameValue, dataValue);
    page += '\n';  // every line ends with one, the last included
    pos = end + 1;
  }
  return page;
}

}  // namespace

std::string ScorePageFileName(int gamesStarted) {
  // The second modulo makes negative counts wrap too: -3 gives 97, and 107 gives 7.
  const int number = (gamesStarted % PAGE_NUMBERS + PAGE_NUMBERS) % PAGE_NUMBERS;
  return PAGE_PREFIX + std::to_string(number) + PAGE_SUFFIX;
}

std::string ScorePageNameValue(const std::string& name) {
  std::string value;
  for (char c : name) {
    switch (c) {
      case '"': value += '\''; break;
      case '&': value += "&amp;"; break;
      case '<': value += "&lt;"; break;
      case '>': value += "&gt;"; break;
      default: value += c; break;
    }
  }
  return value;
}

std::string FillScorePageLine(const std::string& line, const std::string& nameValue,
                              const std::string& dataValue) {
  struct Placeholder {
    std::string_view token;
    const std::string& value;
  };
  const Placeholder placeholders[] = {{"$DATA", dataValue}, {"$NAME", nameValue}};  // in turn
  for (const Placeholder& p : placeholders) {
    // Only the first occurrence of the first token found is replaced, so a line holding both keeps
    // its $NAME.
    const size_t at = line.find(p.token);
    if (at != std::string::npos)
      return line.substr(0, at) + p.value + line.substr(at + p.token.size());
  }
  return line;
}

ScorePageResult WriteScoreUploadPage(const std::string& name, const std::string& recordingText,
                                     int gamesStarted) {
  const std::string nameValue = ScorePageNameValue(name);
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(SCORE_TEMPLATE_FILE, bytes))
    return {"", "Failed to open score upload template."};
  // Deleting only after the template was read keeps the old pages when it is missing. The new
  // page's name matches the pattern, so an earlier file of that name is removed as well.
  DeleteOldPages();
  const std::string page =
      FillTemplate(std::string(bytes.begin(), bytes.end()), nameValue, recordingText);
  const std::string file = ScorePageFileName(gamesStarted);
  if (!Platform::WriteFileAtomic(file, page.data(), page.size()))
    return {"", "Failed to create score upload file."};
  return {Platform::ResolveWrite(file), ""};
}

}  // namespace Saltmere
