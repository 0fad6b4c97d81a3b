/*
 * Reads descriptor text in one pass, tracking line start, comment and open single or double
 * quotes. It gathers characters into a command and hands the command to the callback at each
 * unquoted ';'.
 */
#include "framework/font/DescriptorReader.h"

namespace Zestral {

bool ReadDescriptorCommands(std::string_view text,
                            const std::function<bool(int line, const std::string& command)>& run) {
  int line = 1;
  bool atLineStart = true, inComment = false, inSingle = false, inDouble = false;
  std::string command;
  for (char c : text) {
    if (c == '\r') continue;
    if (inComment) {
      if (c == '\n') {
        inComment = false;
        // The newline that ends a comment still counts toward the line number.
        ++line;
      }
      continue;
    }
    bool quoted = inSingle || inDouble;
    // Blanks at the start of a line are dropped unless a quote is open across the line break.
    if (atLineStart) {
      if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
        if (c == '\n') ++line;
        continue;
      }
      atLineStart = false;
      if (!quoted && c == '#') {
        inComment = true;
        atLineStart = true;
        continue;
      }
    }
    if (c == '\'' && !inDouble) {
      inSingle = !inSingle;
    } else if (c == '"' && !inSingle) {
      inDouble = !inDouble;
    } else if (c == ';' && !quoted) {
      if (!command.empty() && !run(line, command)) return false;
      command.clear();
      continue;
    }
    if (c == '\n') {
      ++line;
      atLineStart = true;
    }
    command += c;
  }
  return true;
}

}  // namespace Zestral
