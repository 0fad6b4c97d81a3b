// Any name and recording text against any template line: the name goes in as text a browser
// reads back unchanged (no markup can come of it), and the line is the template's with the one
// placeholder replaced. The input is the line, the name and the data, separated by zero bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/screens/ScoreUploadPage.h"

namespace {

// Splits off the text up to the next zero byte (or the end).
std::string Take(std::string& rest) {
  const size_t end = rest.find('\0');
  std::string part = rest.substr(0, end);
  rest = end == std::string::npos ? "" : rest.substr(end + 1);
  return part;
}

// The name as a browser reads the value back: references decoded, and '"' cannot occur.
std::string Decode(const std::string& value) {
  static const std::pair<const char*, char> kRefs[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
  std::string out;
  for (size_t i = 0; i < value.size();) {
    if (value[i] == '<' || value[i] == '>' || value[i] == '"') std::abort();
    bool decoded = false;
    for (const auto& [ref, c] : kRefs) {
      const std::string r(ref);
      if (value.compare(i, r.size(), r) == 0) {
        out += c;
        i += r.size();
        decoded = true;
        break;
      }
    }
    if (decoded) continue;
    if (value[i] == '&') std::abort();  // a bare ampersand would start a reference
    out += value[i++];
  }
  return out;
}

std::string Replaced(const std::string& line, const std::string& name, const std::string& data) {
  for (const auto& [mark, value] : {std::pair{"$DATA", &data}, std::pair{"$NAME", &name}}) {
    const size_t at = line.find(mark);
    if (at != std::string::npos) return line.substr(0, at) + *value + line.substr(at + 5);
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string rest(reinterpret_cast<const char*>(data), size);
  const std::string line = Take(rest), name = Take(rest), recording = rest;
  const std::string nameValue = Saltmere::ScorePageNameValue(name);
  std::string expected = name;
  for (char& c : expected)
    if (c == '"') c = '\'';
  if (Decode(nameValue) != expected) std::abort();
  if (Saltmere::FillScorePageLine(line, nameValue, recording) != Replaced(line, nameValue, recording))
    std::abort();
  return 0;
}
