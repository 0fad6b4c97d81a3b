/*
 * Keeps the high-score table, today's best and five all-time entries, and stores it as
 * little-endian integers with a check value on each record. Load passes the file's bytes to
 * FromBytes, which walks them with a bounds-checked Reader, and Save writes what ToBytes builds
 * with PutRecord. Place ranks a score against the all-time list and Record inserts it.
 * NewScoreMessage reads the same table, so it describes a score only until Record has entered it.
 */
#include "game/screens/HighScoreTable.h"

#include "platform/Files.h"

namespace Saltmere {

namespace {

constexpr int32_t CHECK_KEY = 0x5A17C3;

// Little-endian reads that fail, rather than read on, at the end of the bytes.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : mBytes(bytes) {}

  // Reads size bytes, lowest first, and then advances. The subtraction cannot wrap because mPos
  // never passes the end. A two-byte value is sign-extended, so a stored length of 0xFFFF reads as
  // -1 and is rejected.
  bool Int(int32_t& value, int size) {
    if (mBytes.size() - mPos < static_cast<size_t>(size)) return false;
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= static_cast<uint32_t>(mBytes[mPos++]) << (8 * i);
    value = size == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
    return true;
  }

  // Fills entry only when the whole record is present. A negative or over-long length fails before
  // any name bytes are taken, and checked says whether the stored check matches the name and score
  // just read.
  bool Record(HighScoreEntry& entry, bool& checked) {
    int32_t length = 0, score = 0, check = 0;
    if (!Int(length, 2) || length < 0 ||
        static_cast<size_t>(length) > HighScoreTable::MAX_NAME_BYTES ||
        mBytes.size() - mPos < static_cast<size_t>(length))
      return false;
    std::string name(mBytes.begin() + static_cast<std::ptrdiff_t>(mPos),
                     mBytes.begin() + static_cast<std::ptrdiff_t>(mPos + length));
    mPos += static_cast<size_t>(length);
    if (!Int(score, 4) || !Int(check, 4)) return false;
    entry = HighScoreEntry{name, score};
    checked = check == HighScoreTable::Check(name, score);
    return true;
  }

 private:
  const std::vector<uint8_t>& mBytes;
  size_t mPos = 0;
};

void PutInt(std::vector<uint8_t>& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutRecord(std::vector<uint8_t>& out, const HighScoreEntry& entry) {
  PutInt(out, static_cast<uint32_t>(entry.name.size()), 2);
  out.insert(out.end(), entry.name.begin(), entry.name.end());
  PutInt(out, static_cast<uint32_t>(entry.score), 4);
  PutInt(out, static_cast<uint32_t>(HighScoreTable::Check(entry.name, entry.score)), 4);
}

}  // namespace

HighScoreTable::HighScoreTable()
    : mAllTime{{{"Bosun", 1000}, {"Purser", 900}, {"Rigger", 800}, {"Cooper", 700},
                {"Lookout", 600}}} {}

int32_t HighScoreTable::Check(const std::string& name, int32_t score) {
  int32_t check = score ^ CHECK_KEY;
  for (char c : name) check ^= static_cast<int32_t>(static_cast<signed char>(c)) * 17;
  return check;
}

void HighScoreTable::Load(int today) {
  std::vector<uint8_t> bytes;
  if (Platform::ReadFile(FILE_NAME, bytes)) FromBytes(bytes, today);
}

bool HighScoreTable::Save(int today) const {
  const std::vector<uint8_t> bytes = ToBytes(today);
  return Platform::WriteFileAtomic(FILE_NAME, bytes.data(), bytes.size());
}

std::vector<uint8_t> HighScoreTable::ToBytes(int today) const {
  std::vector<uint8_t> out;
  PutInt(out, static_cast<uint32_t>(today), 4);
  PutRecord(out, mToday);
  for (const HighScoreEntry& entry : mAllTime) PutRecord(out, entry);
  return out;
}

void HighScoreTable::FromBytes(const std::vector<uint8_t>& bytes, int today) {
  Reader in(bytes);
  int32_t stamp = 0;
  HighScoreEntry entry;
  bool checked = false;
  // A file too short for the stamp and today's record leaves the table as it was.
  if (!in.Int(stamp, 4) || !in.Record(entry, checked)) return;
  // On another day or with a bad check, today's record is skipped and mToday keeps its earlier
  // value.
  if (stamp == today && checked) mToday = entry;
  for (HighScoreEntry& slot : mAllTime) {
    // A record that fails to read ends the load: slots already filled keep the file's entries, and
    // later slots keep their earlier values.
    if (!in.Record(entry, checked)) return;
    if (!checked) entry.score %= 256;  // a tampered score keeps only its low part, sign and all
    slot = entry;
  }
}

int HighScoreTable::Place(int score) const {
  for (int i = 0; i < ALL_TIME_COUNT; ++i)
    if (mAllTime[i].score < score) return i + 1;
  return 0;
}

int HighScoreTable::Record(const std::string& name, int score) {
  if (name.empty()) return 0;
  const HighScoreEntry entry{name.substr(0, MAX_NAME_BYTES), score};
  const int place = Place(score);
  // Today's best changes only for a strictly higher score, whatever the all-time place.
  if (score > mToday.score) mToday = entry;
  if (place >= 1) {
    // Moves the entries from the place onward down one and drops the fifth: 850 entered into the
    // defaults gives 1000, 900, 850, 800, 700.
    for (int i = ALL_TIME_COUNT - 1; i >= place; --i) mAllTime[i] = mAllTime[i - 1];
    mAllTime[place - 1] = entry;
  }
  return place;
}

std::string Ordinal(int n) {
  const char* suffix = "th";
  const int lastTwo = n % 100;
  // Numbers ending in 11, 12 or 13 (such as 111 or 212) keep "th". Otherwise the last digit picks
  // the suffix, so 22 gives 22nd and 103 gives 103rd.
  if (lastTwo < 11 || lastTwo > 13) {
    switch (n % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

std::string NewScoreMessage(const HighScoreTable& table, int score) {
  // An empty today has score 0, so any positive score is the day's best.
  const bool bestOfDay = score > table.mToday.score;
  const int place = table.Place(score);
  if (bestOfDay && place == 0) return "You got the highest score\nof the day!";
  if (bestOfDay)
    return "You got the highest score\nof the day and " + Ordinal(place) + "\nplace of all time!";
  if (place >= 1) return "You got " + Ordinal(place) + " place of all time!";
  return "";
}

}  // namespace Saltmere
