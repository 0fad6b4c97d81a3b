// The game's persisted values, after the framework's, in the same settings store.
#include "app/GameApp.h"

namespace Saltmere {

namespace {

// Names are kept to what the game always read them into: 255 bytes and a terminating zero.
constexpr size_t kMaxNameBytes = 255;

struct NameValue {
  const char* key;
  std::string GameApp::*name;
};
constexpr NameValue kNames[] = {{"LastScoreName", &GameApp::mLastScoreName},
                                {"LastInternetScoreName", &GameApp::mLastInternetScoreName}};

// The five "show this screen" flags; the warnings by WarningKind.
constexpr const char* kBonusNag = "BonusNag";
constexpr const char* kWarnNags[WARNING_COUNT] = {"WarnBlueNag", "WarnGhostNag", "WarnSerpNag",
                                                  "WarnWhirlNag"};

std::string StoredName(const std::string& text) {
  std::string name = text.substr(0, text.find('\0'));
  return name.size() > kMaxNameBytes ? name.substr(0, kMaxNameBytes) : name;
}

void ReadFlag(const Platform::SettingsStore& store, const char* key, bool& flag) {
  int32_t value = 0;
  if (store.GetInt(key, value)) flag = value != 0;
}

}  // namespace

void GameApp::LoadSettings() {
  ZestralApp::LoadSettings();
  mStoredWindowed = mIsWindowed;
  if (mScreenModeOverride) mIsWindowed = *mScreenModeOverride;
  for (const NameValue& n : kNames) {
    std::string text;
    if (mSettings.GetString(n.key, text)) this->*n.name = StoredName(text);
  }
  ReadFlag(mSettings, kBonusNag, mBonusNag);
  for (int kind = 0; kind < WARNING_COUNT; ++kind) ReadFlag(mSettings, kWarnNags[kind], mWarnNag[kind]);
}

void GameApp::SaveSettings() {
  ZestralApp::SaveSettings();
  // A mode chosen on the command line lasts for this run; one chosen in play is kept.
  if (mScreenModeOverride && mIsWindowed == *mScreenModeOverride)
    mSettings.SetInt("ScreenMode", mStoredWindowed ? 0 : 1);
  // An empty name is not written, so the one stored before survives.
  for (const NameValue& n : kNames)
    if (!(this->*n.name).empty()) mSettings.SetString(n.key, StoredName(this->*n.name));
  mSettings.SetInt(kBonusNag, mBonusNag ? 1 : 0);
  for (int kind = 0; kind < WARNING_COUNT; ++kind)
    mSettings.SetInt(kWarnNags[kind], mWarnNag[kind] ? 1 : 0);
}

}  // namespace Saltmere
