// The journal's text form: what it reads, what it refuses (naming the line) and what it writes.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Journal.h"

namespace Saltmere {
namespace {

constexpr const char* kHeader = "saltmere-journal 1\nseed 12\ntime 1700000000\n";

TEST(Journal, ReadsEveryKindOfLineAndWritesItBackTheSame) {
  const std::string body =
      "0 move 10 20\n"
      "1 down 10 20 1 1\n"
      "1 up 10 20 1\n"
      "2 down -5 500 2 2\n"
      "3 up -5 500 3\n"
      "4 key 37 down\n"
      "5 key 37 up\n"
      "6 char 233\n"
      "7 wheel -2\n"
      "7 leave\n"
      "8 loaded\n"
      "9 shot shots/title screen.png\n"
      "10 end\n";
  Journal journal;
  std::string error;
  ASSERT_TRUE(ParseJournal(std::string(kHeader) + "# a comment\n\n" + body, journal, error)) << error;
  EXPECT_EQ(journal.seed, 12u);
  EXPECT_EQ(journal.time, 1700000000u);
  std::string written;
  // Joining each formatted entry with a newline must give the body back exactly, so parsing and
  // formatting round-trip; the comment and blank line are not written back.
  for (const JournalEntry& e : journal.entries) written += FormatJournalEntry(e) + "\n";
  EXPECT_EQ(written, body);
  // The twelfth entry is the shot line, and its file name keeps the space, so everything after the
  // event word is taken as the name.
  EXPECT_EQ(journal.entries[11].file, "shots/title screen.png");
  EXPECT_EQ(journal.entries[0].line, 6) << "lines are counted with the header and comments";
}

TEST(Journal, RefusesMalformedLinesNamingThem) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string h = kHeader;
  const Case cases[] = {
      {"", "line 0: the journal ends before its format line"},
      {"saltmere-journal 2\n", "line 1: expected 'saltmere-journal 1'"},
      {"saltmere-journal 1\nseed 1\n", "line 2: the journal ends before its seed and time"},
      {"saltmere-journal 1\n5 move 1 2\n", "line 2: the seed and the time come before the first event"},
      {"saltmere-journal 1\nseed -1\n", "line 2: 'seed' takes one number 0..4294967295"},
      {h + "5 jump 1 2\n", "line 4: unknown event 'jump'"},
      {h + "5 move 1\n", "line 4: 'move' takes 2 values"},
      {h + "5 move 1 2x\n", "line 4: bad y '2x'"},
      {h + "5 down 1 2 4 1\n", "line 4: bad button '4'"},
      {h + "5 down 1 2 1 0\n", "line 4: bad click count '0'"},
      {h + "5 key 300 down\n", "line 4: bad key code '300'"},
      {h + "5 key 37 sideways\n", "line 4: a key is 'down' or 'up', not 'sideways'"},
      {h + "5 char 256\n", "line 4: bad character '256'"},
      {h + "5 shot\n", "line 4: 'shot' needs a file name"},
      {h + "-1 end\n", "line 4: expected an update number and an event"},
      {h + "9 end\n8 end\n", "line 5: update 8 comes after update 9"},
  };
  for (const Case& c : cases) {
    Journal journal;
    std::string error;
    // Each case must fail and give exactly its message; the text is printed so a failing case can
    // be found.
    EXPECT_FALSE(ParseJournal(c.text, journal, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(CommandLine, ReadsTheTableAndRefusesTheRest) {
  CommandLine options;
  std::string error;
  // A value-taking option reads the argument after it, as --record does with out.journal.
  EXPECT_TRUE(options.Parse({"--windowed", "--record", "out.journal"}, error)) << error;
  EXPECT_TRUE(options.Has("--windowed"));
  EXPECT_EQ(options.Value("--record"), "out.journal");
  EXPECT_FALSE(options.Has("--replay"));
  // The same object is parsed again; a value-taking option with nothing after it fails naming
  // FILE.
  EXPECT_FALSE(options.Parse({"--replay"}, error));
  EXPECT_EQ(error, "--replay needs FILE");
  EXPECT_FALSE(options.Parse({"--fast"}, error));
  EXPECT_EQ(error, "unknown option '--fast'");
  // The usage text must mention every option in the table, with FILE after those that take a
  // value.
  for (const char* name : {"--help", "--version", "--windowed", "--fullscreen", "--record FILE",
                           "--replay FILE", "--headless"})
    EXPECT_NE(CommandLine::Usage("saltmere").find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace Saltmere
