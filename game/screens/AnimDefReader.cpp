#include "game/screens/AnimDefReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/Files.h"

namespace Saltmere {

namespace {

constexpr size_t kMaxLineLength = 255;
// A row count is a plain integer in the file; without a ceiling one line could ask for billions
// of frames. No effect needs anywhere near this many.
constexpr size_t kMaxFramesPerDef = 4096;
// And the whole file together: many short definitions could otherwise each take the most
// (20 bytes of file for 80 KiB of frames). The game's file has about a hundred.
constexpr size_t kMaxFramesPerFile = size_t{1} << 16;

// Tokens split at every single space: two spaces in a row give an empty token between them.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
  std::vector<std::string> tokens(1);
  for (char c : line) {
    if (c == ' ')
      tokens.emplace_back();
    else
      tokens.back() += c;
  }
  return tokens;
}

const std::string& TokenAt(const std::vector<std::string>& tokens, size_t i) {
  static const std::string kEmpty;
  return i < tokens.size() ? tokens[i] : kEmpty;
}

// Leading white space, an optional sign, then digits up to the first non-digit; anything else
// reads 0. Values beyond the int range stop at its ends instead of overflowing.
int ReadInt(const std::string& token) {
  size_t i = 0;
  while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i]))) ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  int64_t value = 0;
  for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) {
    value = value * 10 + (token[i] - '0');
    if (value > int64_t(INT_MAX) + 1) value = int64_t(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

int NumberAt(const std::vector<std::string>& tokens, size_t i) {
  return ReadInt(TokenAt(tokens, i));
}

// Adds the row's frames, no more than `framesLeft` (which it lowers by what it adds).
void AddFrameRow(AnimDef& def, const std::vector<std::string>& tokens, size_t& framesLeft) {
  const int count = NumberAt(tokens, 1);
  const int64_t x = NumberAt(tokens, 2);
  const AnimFrame first{0, NumberAt(tokens, 3), NumberAt(tokens, 4), NumberAt(tokens, 5),
                        NumberAt(tokens, 6)};
  const size_t room = std::min(kMaxFramesPerDef - std::min(def.frames.size(), kMaxFramesPerDef),
                               framesLeft);
  const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), room);
  def.frames.reserve(def.frames.size() + wanted);
  for (size_t k = 0; k < wanted; ++k) {
    const int64_t frameX = x + int64_t(k) * first.width;
    if (frameX < INT_MIN || frameX > INT_MAX) break;
    AnimFrame frame = first;
    frame.x = static_cast<int>(frameX);
    def.frames.push_back(frame);
    --framesLeft;
  }
}

class Reader {
 public:
  Reader(AnimMap& anims, AnimDefHost& host) : mAnims(anims), mHost(host) {}

  // False once a sheet image failed to load: nothing more may be read.
  bool ReadLine(std::string line) {
    if (line.size() > kMaxLineLength) return true;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) {
      mCurrent = nullptr;
      return true;
    }
    const std::vector<std::string> tokens = SplitAtSpaces(line);
    if (!mCurrent) return StartDefinition(tokens);
    if (tokens[0] == "hr") AddFrameRow(*mCurrent, tokens, mFramesLeft);
    return true;
  }

 private:
  bool StartDefinition(const std::vector<std::string>& tokens) {
    mCurrent = &mAnims[tokens[0]];
    const std::string& imageName = TokenAt(tokens, 1);
    mCurrent->image = mHost.FindImage(imageName);
    if (!mCurrent->image) mCurrent->image = mHost.LoadImage(imageName);
    if (!mCurrent->image) {
      mHost.ShowFatalMessage("Failed to load images\\" + imageName);
      mHost.RequestClose();
      return false;
    }
    mCurrent->hAnchor = NumberAt(tokens, 2);
    mCurrent->vAnchor = NumberAt(tokens, 3);
    mCurrent->loop = (NumberAt(tokens, 4) & 1) != 0;
    return true;
  }

  AnimMap& mAnims;
  AnimDefHost& mHost;
  AnimDef* mCurrent = nullptr;
  size_t mFramesLeft = kMaxFramesPerFile;
};

void DropUnplayable(AnimMap& anims) {
  std::erase_if(anims, [](const auto& entry) {
    return entry.second.frames.empty() || entry.second.image == nullptr;
  });
}

}  // namespace

bool ParseAnimDefs(const std::string& text, AnimMap& anims, AnimDefHost& host) {
  Reader reader(anims, host);
  bool ok = true;
  size_t start = 0;
  while (ok && start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (end < text.size() && !line.empty() && line.back() == '\r') line.pop_back();
    ok = reader.ReadLine(std::move(line));
    start = end + 1;
  }
  DropUnplayable(anims);
  return ok;
}

bool ReadAnimDefs(const std::string& fileName, AnimMap& anims, AnimDefHost& host) {
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(fileName, bytes)) {
    host.ShowFatalMessage("Failed open " + fileName);
    host.RequestClose();
    return false;
  }
  return ParseAnimDefs(std::string(bytes.begin(), bytes.end()), anims, host);
}

}  // namespace Saltmere
