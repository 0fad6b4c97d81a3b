// The high-score commands: the table's rules from scripts, without the screens.
#include <charconv>
#include <cstdio>
#include <sstream>

#include "game/screens/ScoreDay.h"
#include "game/screens/ScoreRecorder.h"
#include "platform/Latin1.h"
#include "tools/sim/SimScript.h"

namespace Saltmere {

namespace {

// A JSON string of Latin-1 text.
std::string JsonText(const std::string& latin1) {
  std::string out = "\"";
  // Converting to UTF-8 first lets the bytes of multi-byte characters pass through unescaped; only
  // quotes, backslashes and control bytes are escaped.
  for (char c : Platform::Latin1ToUtf8(latin1)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonEntry(const HighScoreEntry& entry) {
  return "{\"name\":" + JsonText(entry.name) + ",\"score\":" + std::to_string(entry.score) + "}";
}

}  // namespace

void SimScript::ScoresArity(const Args& a, size_t count) {
  // Counts the arguments after the command word; a mismatch ends the script with status 2.
  if (a.size() - 1 != count)
    throw Failure{2, a[0] + " takes " + std::to_string(count) + " argument(s)"};
}

void SimScript::PrintScores(const Args& a) {
  ScoresArity(a, 0);
  HighScoreTable table;
  // Loads the table as of the current score day, which the scoreday command sets.
  table.Load(TodayStamp());
  std::ostringstream o;
  o << "{\"day\":" << TodayStamp() << ",\"today\":" << JsonEntry(table.mToday)
    << ",\"all_time\":[";
  for (size_t i = 0; i < table.mAllTime.size(); ++i)
    o << (i ? "," : "") << JsonEntry(table.mAllTime[i]);
  mOut << o.str() << "]}\n";
}

void SimScript::SetScoreDay(const Args& a) {
  ScoresArity(a, 1);
  int day = 0;
  // The whole token must be parsed; trailing text, overflow or a negative day all fail.
  auto [end, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), day);
  if (ec != std::errc() || end != a[1].data() + a[1].size() || day < 0)
    throw Failure{2, "day is not a number of 0 or more: \"" + a[1] + "\""};
  SetTodayStamp(day);
}

// The name is the rest of the line after one space, spaces and all; it may be empty.
void SimScript::PlayGameOver(const Args& a) {
  // Skips the command word in the raw line plus one separating space. For example, "gameover Ann
  // Lee" gives "Ann Lee", and a bare "gameover" gives "".
  const size_t at = mLine.find(a[0]) + a[0].size();
  const std::string name = at < mLine.size() ? mLine.substr(at + 1) : "";
  ScoreRecorder recorder(RequireBoard().mScore);
  const std::string message = recorder.CheckNewScore();
  // An empty message means the score does not qualify, so nothing is logged or recorded.
  if (message.empty()) return;
  mHost.Log("hiscore_message " + message);
  std::string failure;
  recorder.RecordScore(name, failure);
  // RecordScore reports a failed save through the string, not through a return value.
  if (!failure.empty()) mHost.Log("hiscore_save_failed");
}

}  // namespace Saltmere
