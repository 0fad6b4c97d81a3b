// The simulator's high-score commands: scores, scoreday, gameover.
#include <gtest/gtest.h>

#include <sstream>

#include "game/screens/ScoreDay.h"
#include "tests/platform/TempDir.h"
#include "tools/sim/SimScript.h"

namespace Saltmere {
namespace {

// One script's result: the status Run returned, its standard output split into lines, and its
// error text.
struct SimRun {
  int status;
  std::vector<std::string> lines;
  std::string errors;
};

SimRun Sim(const std::string& script) {
  std::ostringstream out, err;
  std::istringstream in(script);
  SimScript sim(out, err);
  SimRun run{sim.Run(in), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  // Resets the today stamp to std::nullopt after every run, so later Sim calls in this program
  // begin without it.
  SetTodayStamp(std::nullopt);
  return run;
}

// Keeps the dump from its "events": key to the end; a dump without that key makes substr throw
// std::out_of_range and fails the test.
std::string Events(const std::string& dump) { return dump.substr(dump.find("\"events\":")); }

// The five all-time entries expected when there is no file; the text closes the scores line's JSON
// object.
const std::string DEFAULT_LIST =
    R"("all_time":[{"name":"Bosun","score":1000},{"name":"Purser","score":900},)"
    R"({"name":"Rigger","score":800},{"name":"Cooper","score":700},{"name":"Lookout","score":600}]})";

TEST(SimScores, DefaultsWithoutAFile) {
  // TempDir points the user and config folders at a fresh empty folder through the environment for
  // the length of the test.
  TempDir dir;
  const SimRun run = Sim("scoreday 46161\nscores\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.lines.at(0), R"({"day":46161,"today":{"name":"","score":0},)" + DEFAULT_LIST);
}

TEST(SimScores, AGameOverRecordsTheNameAndSavesIt) {
  TempDir dir;
  // "\xe9" is a single Latin-1 byte at the end of the name, and the double space is kept as
  // written.
  const SimRun run =
      Sim("scoreday 46161\nboard\nset score 1000\ngameover Captain  Ren\xe9\ndump\nscores\n"
          "scoreday 46162\nscores\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(
      Events(run.lines.at(0)),
      R"("events":["hiscore_message You got the highest score\nof the day and 2nd\nplace of all time!"]})");
  // Names come out as UTF-8 of the file's Latin-1 bytes.
  EXPECT_EQ(
      run.lines.at(1),
      R"({"day":46161,"today":{"name":"Captain  René","score":1000},)"
      R"("all_time":[{"name":"Bosun","score":1000},{"name":"Captain  René","score":1000},)"
      R"({"name":"Purser","score":900},{"name":"Rigger","score":800},{"name":"Cooper","score":700}]})");
  // Only the first 45 characters are compared: the new day and an empty today entry.
  EXPECT_EQ(run.lines.at(2).substr(0, 45), R"({"day":46162,"today":{"name":"","score":0},"a)")
      << "another day: today's entry is gone";
}

TEST(SimScores, MessagesAndEmptyNames) {
  TempDir dir;
  const SimRun run =
      Sim("scoreday 46161\nboard\n"
          "set score 600\ngameover Nobody\ndump\n"   // equal to the fifth, beats an empty day
          "set score 650\ngameover\ndump\nscores\n"  // 5th, but no name: nothing recorded
          "set score 0\ngameover Zero\ndump\n");     // no list at all
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Events(run.lines.at(0)),
            R"("events":["hiscore_message You got the highest score\nof the day!"]})");
  EXPECT_EQ(
      Events(run.lines.at(1)),
      R"("events":["hiscore_message You got the highest score\nof the day and 5th\nplace of all time!"]})")
      << "Nobody 600 is today's best, 650 beats it";
  EXPECT_NE(run.lines.at(2).find(R"("today":{"name":"Nobody","score":600})"), std::string::npos);
  EXPECT_NE(run.lines.at(2).find(DEFAULT_LIST), std::string::npos)
      << "the empty name entered nothing";
  // A score of 0 gives an empty events list.
  EXPECT_EQ(Events(run.lines.at(3)), R"("events":[]})");
}

TEST(SimScores, BadArguments) {
  TempDir dir;
  // Each malformed script must end with status 2; "gameover A" comes without a board command
  // before it.
  for (const char* script :
       {"scoreday\n", "scoreday x\n", "scoreday -1\n", "scores 1\n", "gameover A\n"})
    EXPECT_EQ(Sim(script).status, 2) << script;
}

}  // namespace
}  // namespace Saltmere
