/*
 * Loads a font descriptor by passing its text, one command at a time, to the command runner, and
 * reports failures through the host. LoadFromText resets the per-load state and records each
 * command with its line number as the error context. It marks the data initialized only when every
 * command succeeded.
 */
#include "framework/font/FontData.h"

#include <cstdio>

#include "framework/font/DescriptorReader.h"
#include "framework/font/DescriptorTokenizer.h"
#include "framework/font/FontHost.h"
#include "framework/graphics/Image.h"
#include "platform/Files.h"

namespace Zestral {

namespace {

// Enough for any real font many times over, small enough that a hostile file stays cheap.
constexpr int64_t kElementBudget = int64_t{1} << 18;

}  // namespace

// Every byte starts out mapping to itself; SetCharMap and the legacy loader change single entries.
FontData::FontData() {
  for (int i = 0; i < 256; ++i) mCharMap[i] = static_cast<uint8_t>(i);
}

FontData::~FontData() = default;

bool FontData::Load(FontHost* app, const std::string& fileName) {
  if (mInitialized) return false;
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(fileName, bytes)) return false;
  return LoadFromText(app, fileName,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FontData::LoadFromText(FontHost* app, const std::string& fileName, std::string_view text) {
  if (mInitialized) return false;
  mApp = app;
  mSourceFile = fileName;
  mCurrentContext.clear();
  mFontErrorHeader = "Font Descriptor Error in " + fileName + "\r\n";
  // The budget is reset on each call, so it bounds one descriptor's text rather than the object's
  // lifetime.
  mElementBudget = kElementBudget;
  bool ok = ReadDescriptorCommands(text, [this](int line, const std::string& command) {
    char lineText[32];
    // 32 bytes hold this prefix for any int line number: at most 11 digits, 10 other characters
    // and the terminator.
    std::snprintf(lineText, sizeof lineText, "Line %d:\r\n\r\n", line);
    mCurrentContext = lineText + command;
    return HandleCommand(command);
  });
  // Cleared so errors raised after loading carry no stale command text.
  mCurrentContext.clear();
  mInitialized = ok;
  return ok;
}

void FontData::Error(const std::string& message) {
  if (!mApp) return;
  std::string text = mFontErrorHeader + message;
  if (!mCurrentContext.empty()) text += " on " + mCurrentContext;
  mApp->ShowFatalMessage(text);
}

bool FontData::HandleCommand(const std::string& commandText) {
  ListDataElement command;
  std::string error;
  if (!TokenizeCommand(commandText, command, error)) {
    Error(error);
    return false;
  }
  // A command with no elements succeeds without running anything.
  return command.mElementVector.empty() || RunCommand(command.mElementVector);
}

const DataElement* FontData::FindDefine(const std::string& name) const {
  auto it = mDefineMap.find(name);
  return it == mDefineMap.end() ? nullptr : it->second.get();
}

}  // namespace Zestral
