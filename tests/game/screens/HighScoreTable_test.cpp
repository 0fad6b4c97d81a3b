/*
 * Tests the high-score table, its message text, ordinals, and the rank and day helpers. Most file
 * tests feed a hand-built byte fixture through FromBytes and ToBytes. They check that a good file
 * round-trips exactly, that a record whose check fails keeps only part of its score, and that a
 * short or malformed file leaves every unread entry at its default. Save and Load run in a
 * temporary user folder, once with FullDisk in scope. Place, Record and NewScoreMessage are
 * checked against the five default entries, which set where ties and the cut-off fall.
 */
#include "game/screens/HighScoreTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/screens/RankTable.h"
#include "game/screens/ScoreDay.h"
#include "platform/Files.h"
#include "tests/platform/FullDisk.h"
#include "tests/platform/TempDir.h"

namespace Saltmere {

// Readable failures.
void PrintTo(const HighScoreEntry& e, std::ostream* os) {
  *os << '"' << e.name << "\" " << e.score;
}

namespace {

// Built the same way as DayStamp(45, 126), which the ScoreDay test confirms; reading the fixture
// with any other day drops today's record.
constexpr int DAY = 45 + 366 * 126;  // 15 February 2026

// A file written by hand, byte by byte: day stamp, today's record, five all-time records.
// "Ren\xe9e" holds a byte above 127, which the check takes as -23.
const std::vector<uint8_t> FIXTURE = {
    0x51, 0xb4, 0x00, 0x00,                                                        // day 46161
    0x03, 0x00, 'A',  'n',  'n',  0xe1, 0x10, 0x00, 0x00, 0x73, 0x03, 0x5a, 0x00,  // Ann 4321
    0x05, 0x00, 'R',  'e',  'n',  0xe9, 'e',  0x88, 0x13, 0x00, 0x00,              // Renée 5000
    0x0e, 0xf8, 0xa5, 0xff,                                                        //   its check
    0x02, 0x00, 'B',  'o',  0xb8, 0x0b, 0x00, 0x00, 0x46, 0x1f, 0x5a, 0x00,        // Bo 3000
    0x02, 0x00, 'C',  'y',  0xd0, 0x07, 0x00, 0x00, 0x69, 0x1c, 0x5a, 0x00,        // Cy 2000
    0x02, 0x00, 'D',  'i',  0xe8, 0x03, 0x00, 0x00, 0x56, 0x16, 0x5a, 0x00,        // Di 1000
    0x02, 0x00, 'E',  'd',  0x05, 0x00, 0x00, 0x00, 0xf7, 0x15, 0x5a, 0x00,        // Ed 5
};

using Entries = std::array<HighScoreEntry, HighScoreTable::ALL_TIME_COUNT>;
// The name is split into two literals so that the hex escape ends after one byte instead of taking
// the following 'e' into its value.
const Entries FIXTURE_ALL_TIME = {{{"Ren\xe9"
                                    "e",
                                    5000},
                                   {"Bo", 3000},
                                   {"Cy", 2000},
                                   {"Di", 1000},
                                   {"Ed", 5}}};
// The entries a new table holds. The Place, Record and message tests all measure scores against
// these.
const Entries DEFAULTS = {
    {{"Bosun", 1000}, {"Purser", 900}, {"Rigger", 800}, {"Cooper", 700}, {"Lookout", 600}}};

// FromBytes runs on a default-constructed table, so anything it cannot reach keeps its default
// value.
HighScoreTable Read(const std::vector<uint8_t>& bytes, int today = DAY) {
  HighScoreTable table;
  table.FromBytes(bytes, today);
  return table;
}

TEST(HighScoreFile, ReadsTheHandMadeFileAndWritesItBackByteForByte) {
  HighScoreTable table = Read(FIXTURE);
  EXPECT_EQ(table.mToday, (HighScoreEntry{"Ann", 4321}));
  EXPECT_EQ(table.mAllTime, FIXTURE_ALL_TIME);
  // Writing with the same day must reproduce every byte, including each stored check.
  EXPECT_EQ(table.ToBytes(DAY), FIXTURE);
}

TEST(HighScoreFile, TheDefaultsWrittenOut) {
  HighScoreTable table;
  EXPECT_EQ(table.mToday, HighScoreEntry{});
  EXPECT_EQ(table.mAllTime, DEFAULTS);
  const std::vector<uint8_t> bytes = table.ToBytes(DAY);
  // Each record is a 2-byte length, the name, a 4-byte score and a 4-byte check, so 10 bytes plus
  // the name. That gives 4 for the stamp, 10 for today's empty record, 30 name bytes for the five
  // defaults, and 10 more for each of the five.
  ASSERT_EQ(bytes.size(), 4u + 10u + (5 + 6 + 6 + 6 + 7) + 5 * 10u);
  // Today's empty record: no name, score 0, check 0 ^ 0x5A17C3.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 14),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xc3, 0x17, 0x5a, 0}));
}

TEST(HighScoreFile, AnotherDayDropsTodaysEntryOnly) {
  // Only today's record depends on the stamp; the all-time list is read as usual.
  HighScoreTable table = Read(FIXTURE, DAY + 1);
  EXPECT_EQ(table.mToday, HighScoreEntry{});
  EXPECT_EQ(table.mAllTime, FIXTURE_ALL_TIME);
}

TEST(HighScoreFile, TamperedEntries) {
  std::vector<uint8_t> bytes = FIXTURE;
  bytes[9] ^= 0x01;  // Ann's score 4321 -> 4320: today's entry is dropped
  bytes[37] = 0x14;  // Bo 3000 -> 0x14b8 = 5304: keeps 5304 % 256 = 184
  bytes[51] = 0x81;  // Cy 2000 -> 0x810007d0, negative: the remainder keeps the sign
  HighScoreTable table = Read(bytes);
  // A failed check drops today's record outright. An all-time record keeps its name and its score
  // taken modulo 256, and C++'s truncating remainder keeps a negative score negative.
  EXPECT_EQ(table.mToday, HighScoreEntry{});
  EXPECT_EQ(table.mAllTime[1], (HighScoreEntry{"Bo", 184}));
  EXPECT_EQ(table.mAllTime[2], (HighScoreEntry{"Cy", static_cast<int32_t>(0x810007d0u) % 256}));
  EXPECT_LT(table.mAllTime[2].score, 0);
  EXPECT_EQ(table.mAllTime[0], FIXTURE_ALL_TIME[0]);
  // A changed name byte breaks the check just as well.
  bytes = FIXTURE;
  bytes[59] = 'j';  // "Dj"
  // The check covers the name as well: Di's record keeps the changed "Dj" and 1000 % 256 = 232.
  EXPECT_EQ(Read(bytes).mAllTime[3], (HighScoreEntry{"Dj", 1000 % 256}));
}

// Whatever could not be read keeps its default; nothing is read past the end or past 255 bytes.
TEST(HighScoreFile, DamagedFilesKeepTheDefaultsForWhatCannotBeRead) {
  // Each case damages a copy of the fixture by cutting it short, by patching one name length, or
  // both. It then states how many leading all-time records must still come from the file and
  // whether today's record survives.
  struct Case {
    const char* what;
    size_t cut;       // keep this many bytes (0: all)
    size_t lengthAt;  // patch a name length here (0: none)
    int16_t length;
    int recordsRead;  // all-time records taken from the file
    bool today;
  };
  // Offsets 4, 32 and 44 are where the length fields of today's, Bo's and Cy's records begin. A
  // cut at 50 ends inside Cy's score, so only Renée and Bo are read, and FIXTURE.size() - 12
  // removes Ed's 12-byte record. A length of 256 is rejected just as a negative one is.
  const Case cases[] = {
      {"empty file", 3, 0, 0, 0, false},
      {"ends inside today's name", 7, 0, 0, 0, false},
      {"ends inside the third record's score", 50, 0, 0, 2, true},
      {"ends after four records", FIXTURE.size() - 12, 0, 0, 4, true},
      {"negative name length", 0, 32, -1, 1, true},
      {"name length 256", 0, 32, 256, 1, true},
      {"name length beyond the file", 0, 44, 200, 2, true},
      {"today's name length 32767", 0, 4, 32767, 0, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = FIXTURE;
    if (c.cut) bytes.resize(c.cut);
    if (c.lengthAt) {
      // The length is stored low byte first: -1 becomes 0xff 0xff and 256 becomes 0x00 0x01.
      bytes[c.lengthAt] = static_cast<uint8_t>(c.length);
      bytes[c.lengthAt + 1] = static_cast<uint8_t>(static_cast<uint16_t>(c.length) >> 8);
    }
    HighScoreTable table = Read(bytes);
    // Today's record either survives whole with Ann's 4321 or is left empty with score 0.
    EXPECT_EQ(table.mToday.score, c.today ? 4321 : 0) << c.what;
    for (int i = 0; i < HighScoreTable::ALL_TIME_COUNT; ++i)
      EXPECT_EQ(table.mAllTime[i], i < c.recordsRead ? FIXTURE_ALL_TIME[i] : DEFAULTS[i])
          << c.what << ", entry " << i;
  }
}

TEST(HighScoreFile, ANameOf255BytesIsReadAndWritten) {
  HighScoreTable table;
  // This is the longest name the reader accepts, since the 256 case above is rejected, so this
  // checks the limit from the writing side.
  table.mAllTime[0].name = std::string(255, '\xff');
  EXPECT_EQ(Read(table.ToBytes(DAY)).mAllTime, table.mAllTime);
}

TEST(HighScoreFile, SavedAndLoadedThroughTheUsersFolder) {
  TempDir dir;
  HighScoreTable missing;
  // With no file in the fresh folder, Load leaves the defaults in place.
  missing.Load(DAY);
  EXPECT_EQ(missing.mAllTime, DEFAULTS) << "no file: the defaults";

  HighScoreTable table = Read(FIXTURE);
  ASSERT_TRUE(table.Save(DAY));
  std::vector<uint8_t> written;
  ASSERT_TRUE(Platform::ReadFile(HighScoreTable::FILE_NAME, written));
  // Save writes exactly the bytes that ToBytes produced for the fixture.
  EXPECT_EQ(written, FIXTURE);
  HighScoreTable again;
  again.Load(DAY);
  EXPECT_EQ(again.mAllTime, FIXTURE_ALL_TIME);
}

TEST(HighScoreFile, AFailedSaveKeepsTheOldFile) {
  TempDir dir;
  ASSERT_TRUE(Read(FIXTURE).Save(DAY));
  {
    // While FullDisk is in scope Save must return false. The file saved before it must still read
    // back unchanged afterwards.
    FullDisk full;
    EXPECT_FALSE(HighScoreTable().Save(DAY));
  }
  std::vector<uint8_t> kept;
  ASSERT_TRUE(Platform::ReadFile(HighScoreTable::FILE_NAME, kept));
  EXPECT_EQ(kept, FIXTURE);
}

TEST(HighScorePlace, TiesPlaceAfterTheEqualEntry) {
  HighScoreTable table;
  // Place gives the 1-based slot a score would take, or 0. A score equal to an entry goes after
  // it, so 1000 ties Bosun and gets 2, while 600 ties the fifth entry and gets nothing.
  const std::pair<int, int> cases[] = {{1001, 1}, {1000, 2}, {901, 2}, {900, 3},
                                       {601, 5},  {600, 0},  {0, 0},   {-5, 0}};
  for (auto [score, place] : cases) EXPECT_EQ(table.Place(score), place) << score;
}

TEST(HighScoreRecord, EntersTodayAndTheListAtItsPlace) {
  HighScoreTable table;
  // Record inserts at the place it returns, which pushes Lookout 600 off the end. Today's record
  // was empty, so it takes Wren too.
  EXPECT_EQ(table.Record("Wren", 1000), 2);
  EXPECT_EQ(table.mToday, (HighScoreEntry{"Wren", 1000}));
  EXPECT_EQ(
      table.mAllTime,
      (Entries{
          {{"Bosun", 1000}, {"Wren", 1000}, {"Purser", 900}, {"Rigger", 800}, {"Cooper", 700}}}));
  // 750 beats Cooper 700 for fifth place, but it is not above today's 1000, so today's record
  // stays Wren.
  EXPECT_EQ(table.Record("Kit", 750), 5);
  EXPECT_EQ(table.mToday, (HighScoreEntry{"Wren", 1000})) << "not today's best";
  EXPECT_EQ(table.mAllTime[4], (HighScoreEntry{"Kit", 750}));
  EXPECT_EQ(table.Record("Low", 750), 0) << "equal to the fifth: no place";
  EXPECT_EQ(table.mAllTime[4], (HighScoreEntry{"Kit", 750}));
}

TEST(HighScoreRecord, AnEmptyNameRecordsNothing) {
  HighScoreTable table;
  // An empty name returns 0 and changes nothing, even with a score above every entry.
  EXPECT_EQ(table.Record("", 5000), 0);
  EXPECT_EQ(table.mToday, HighScoreEntry{});
  EXPECT_EQ(table.mAllTime, DEFAULTS);
}

TEST(HighScoreRecord, LongNamesAreCutTo255Bytes) {
  HighScoreTable table;
  // The name is cut to 255 bytes before it is stored, both in the list and in today's record.
  table.Record(std::string(1000, 'x'), 2000);
  EXPECT_EQ(table.mAllTime[0].name.size(), 255u);
  EXPECT_EQ(table.mToday.name.size(), 255u);
  EXPECT_EQ(Read(table.ToBytes(DAY)).mAllTime[0].name.size(), 255u) << "and read back whole";
}

TEST(NewScoreMessage, TheThreeMessages) {
  HighScoreTable table;
  // With the defaults and today at 700: 600 ties the fifth and is below today, so there is no
  // message. 650 beats only Lookout. 701 beats today and Cooper 700, giving 4th. 1000 ties Bosun,
  // giving 2nd.
  table.mToday = {"Ann", 700};
  EXPECT_EQ(NewScoreMessage(table, 600), "") << "equal to the fifth, below today's";
  EXPECT_EQ(NewScoreMessage(table, 650), "You got 5th place of all time!");
  EXPECT_EQ(NewScoreMessage(table, 701),
            "You got the highest score\nof the day and 4th\nplace of all time!");
  EXPECT_EQ(NewScoreMessage(table, 1000),
            "You got the highest score\nof the day and 2nd\nplace of all time!");
  table.mToday = {"Ann", 2000};
  // 1500 beats every default but not today's 2000, so only the all-time part is shown.
  EXPECT_EQ(NewScoreMessage(table, 1500), "You got 1st place of all time!");
  table.mToday = {"Ann", 100};
  // 600 gets no all-time place but still beats today's 100.
  EXPECT_EQ(NewScoreMessage(table, 600), "You got the highest score\nof the day!");
  table.mToday = {};
  // Today's empty record has score 0, and a score of 0 does not beat it.
  EXPECT_EQ(NewScoreMessage(table, 0), "") << "an empty day is not beaten by nothing";
}

TEST(NewScoreMessage, Ordinals) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {113, "113th"}};
  // 11, 12 and 13 take "th" whatever the hundreds, so 111 and 113 do as well, while 21 and 101
  // take "st".
  for (auto [n, text] : cases) EXPECT_EQ(Ordinal(n), text);
}

TEST(Ranks, BoundsBelongToTheLowerRank) {
  const std::pair<int, const char*> cases[] = {
      {-50, "Landlubber"},          {0, "Landlubber"},        {100, "Landlubber"},
      {101, "Wharf Rat"},           {200, "Wharf Rat"},       {201, "Bilge Dog"},
      {12500, "First Mate"},        {75000, "Grand Admiral"}, {75001, "Grand Admiral"},
      {2000000000, "Grand Admiral"}};
  // Each rank keeps its upper bound: 100 is still Landlubber and 101 is Wharf Rat. Every score
  // from 75000 upward is Grand Admiral.
  for (auto [score, title] : cases) EXPECT_STREQ(RankTitle(RankOf(score)), title) << score;
  EXPECT_EQ(RankUpperBound(RankOf(101)), 200);
  EXPECT_EQ(RankUpperBound(RankOf(75000)), 75000);
  // HasNextRank is true at 75000 and false one point above it.
  EXPECT_TRUE(HasNextRank(75000));
  EXPECT_FALSE(HasNextRank(75001));
  // Indices outside the table give nullptr for the title and 0 for the bound.
  EXPECT_EQ(RankTitle(RANK_COUNT), nullptr);
  EXPECT_EQ(RankUpperBound(-1), 0);
}

TEST(ScoreDay, TheStampAndASetDay) {
  EXPECT_EQ(DayStamp(45, 126), DAY);
  SetTodayStamp(1234);
  EXPECT_EQ(TodayStamp(), 1234);
  // Clearing the override returns TodayStamp to the local date, so no later test sees the 1234 set
  // above.
  SetTodayStamp(std::nullopt);
  EXPECT_GT(TodayStamp(), DayStamp(0, 120)) << "the local date, after 2020";
}

}  // namespace
}  // namespace Saltmere
