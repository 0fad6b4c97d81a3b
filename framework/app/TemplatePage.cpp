/*
 * Fills %name% placeholders in template text: FillTemplate cuts the text into lines, each keeping
 * its own newline, and hands each one to SubstituteTemplateLine, so a '%' pair never spans two
 * lines and the replacement cap counts per line.
 */
#include "framework/app/TemplatePage.h"

namespace Zestral {

namespace {

constexpr int MAX_REPLACEMENTS_PER_LINE = 1000;

}  // namespace

std::string SubstituteTemplateLine(std::string line,
                                   const std::map<std::string, std::string>& variables) {
  for (int i = 0; i < MAX_REPLACEMENTS_PER_LINE; ++i) {
    size_t open = line.find('%');
    if (open == std::string::npos) break;
    size_t close = line.find('%', open + 1);
    if (close == std::string::npos) break;
    auto it = variables.find(line.substr(open + 1, close - open - 1));
    line.replace(open, close - open + 1, it == variables.end() ? std::string() : it->second);
  }
  return line;
}

std::string FillTemplate(const std::string& text,
                         const std::map<std::string, std::string>& variables) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // The end includes the '\n', so "a\nb" is handled as the pieces "a\n" and "b".
    end = end == std::string::npos ? text.size() : end + 1;
    out += SubstituteTemplateLine(text.substr(pos, end - pos), variables);
    pos = end;
  }
  return out;
}

}  // namespace Zestral
