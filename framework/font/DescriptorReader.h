#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Zestral {

// Splits a font descriptor's text into commands: '\r' is dropped, a line whose first non-blank
// character is '#' is a comment, quotes protect ';', and each ';' ends a command. Each non-empty
// command goes to `run` with the 1-based line of its ';'. Reading stops at the first command
// `run` rejects, and the result is then false. Text after the last ';' is ignored.
bool ReadDescriptorCommands(std::string_view text,
                            const std::function<bool(int line, const std::string& command)>& run);

}  // namespace Zestral
