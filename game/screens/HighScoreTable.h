#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Saltmere {

struct HighScoreEntry {
  std::string name;
  int score = 0;
  bool operator==(const HighScoreEntry&) const = default;
};

// Today's best score and the five best of all time, kept in "hiscores.dat".
//
// The file, all integers little-endian: the day stamp (int32, see ScoreDay.h), today's record,
// then the five all-time records, best first. A record: name length (int16), the name's bytes,
// score (int32), check (int32: score ^ 0x5A17C3, then ^ (b * 17) for each name byte b taken as a
// signed byte). Today's record counts only on the day it was written and with a matching check;
// an all-time record with a wrong check keeps its name and its score's remainder modulo 256.
//
// Reading never goes past the bytes it has: a name length below 0 or above MAX_NAME_BYTES, or a
// file that ends early, stops the reading and the defaults stand for every record not read.
// Writing goes to a temporary file renamed over the old one, so a failed write keeps the old
// file.
class HighScoreTable {
 public:
  static constexpr const char* FILE_NAME = "hiscores.dat";
  static constexpr int ALL_TIME_COUNT = 5;
  static constexpr size_t MAX_NAME_BYTES = 255;

  // The defaults: today empty; Bosun 1000, Purser 900, Rigger 800, Cooper 700, Lookout 600.
  HighScoreTable();

  // The file's contents, read as of day `today`; a missing file keeps the defaults.
  void Load(int today);
  // Writes the file stamped `today`; false (the old file untouched) when it cannot be written.
  bool Save(int today) const;

  // The bytes of the file for day `today`, and the table from such bytes.
  std::vector<uint8_t> ToBytes(int today) const;
  void FromBytes(const std::vector<uint8_t>& bytes, int today);

  // The all-time place (1..5) the score would take, or 0. An equal score places after the entry.
  int Place(int score) const;
  // Enters the score under the name (cut to MAX_NAME_BYTES): today's best if it beats it, the
  // all-time list at its place. An empty name records nothing and returns 0; otherwise the place.
  int Record(const std::string& name, int score);

  // The check value of a record.
  static int32_t Check(const std::string& name, int32_t score);

  bool operator==(const HighScoreTable&) const = default;

  HighScoreEntry mToday;  // score 0: empty
  std::array<HighScoreEntry, ALL_TIME_COUNT> mAllTime;
};

// What the player is told after a game with this score: the three messages (line breaks as
// '\n'), or "" when the score makes neither list and no name is asked for.
std::string NewScoreMessage(const HighScoreTable& table, int score);

// "1st", "2nd", "3rd", "4th", …, "11th", "12th", "13th", …, "21st", …
std::string Ordinal(int n);

}  // namespace Saltmere
