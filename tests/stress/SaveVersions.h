#pragma once
#include <string>

#include "game/screens/HighScoreTable.h"
#include "platform/SettingsStore.h"

namespace Saltmere {

// Settings version n: its number, a body whose length follows from n, and the number again,
// written last (names sort so), so that a cut file shows as a missing or wrong check.
inline std::string SettingsBody(int version) { return std::string(1 + version % 4093, 'a' + version % 26); }

inline void FillSettingsVersion(Platform::SettingsStore& settings, int version) {
  settings.SetInt("a_version", version);
  settings.SetString("b_body", SettingsBody(version));
  settings.SetInt("c_check", version);
}

// The version a loaded settings file holds, or 0 when it is not one complete version.
inline int SettingsVersion(const Platform::SettingsStore& settings) {
  int version = 0, check = -1;
  std::string body;
  if (!settings.GetInt("a_version", version) || !settings.GetString("b_body", body) ||
      !settings.GetInt("c_check", check) || check != version || body != SettingsBody(version))
    return 0;
  return version;
}

// High-score table version n, written on day DAY: today's record and the best of all time both
// score n, under a name whose length follows from n.
constexpr int DAY = 46161;
inline std::string ScoreName(int version) { return std::string(1 + version % 200, 'A' + version % 26); }

inline HighScoreTable ScoresVersion(int version) {
  HighScoreTable table;
  table.mToday = {ScoreName(version), version};
  table.mAllTime[0] = {ScoreName(version), version};
  return table;
}

// The version the high-score file holds, or 0 when it is not one complete version.
inline int LoadedScoresVersion() {
  HighScoreTable table;
  table.Load(DAY);
  const int version = table.mToday.score;
  return version > 0 && table == ScoresVersion(version) ? version : 0;
}

}  // namespace Saltmere
