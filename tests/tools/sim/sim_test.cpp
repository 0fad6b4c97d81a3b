// Runs every script in scripts/ through the simulator. A script states what it expects in
// comments, which the simulator itself ignores:
//   #> TEXT     the output of the latest dump contains TEXT
//   #! N        the run ends with exit status N (default 0)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/sim/SimScript.h"

namespace Saltmere {
namespace {

namespace fs = std::filesystem;

// Holds the exit status from SimScript::Run, each line the script printed to the output stream,
// and everything it printed to the error stream.
struct Outcome {
  int status;
  std::vector<std::string> dumps;
  std::string errors;
};

// Each output line becomes one entry in dumps, so the checks below pair the Nth output line with
// the Nth dump command in the script.
Outcome RunScript(const std::string& text) {
  std::ostringstream out, err;
  std::istringstream in(text);
  SimScript script(out, err);
  Outcome o{script.Run(in), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) o.dumps.push_back(line);
  return o;
}

class SimScripts : public ::testing::TestWithParam<std::string> {
 protected:
  // Each script gets its own temporary folder, named after the script's stem and emptied first so
  // nothing from an earlier run carries over. SALTMERE_USER_DIR is set to that folder, replacing
  // any value it already had.
  void SetUp() override {
    mDir = fs::temp_directory_path() / ("saltmere-sim-" + fs::path(GetParam()).stem().string());
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    setenv("SALTMERE_USER_DIR", mDir.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(mDir); }
  fs::path mDir;
};

// Runs the whole script once, then walks its text again, counting dump commands so that each #>
// line is checked against the dump output that came before it.
TEST_P(SimScripts, ExpectationsHold) {
  std::ifstream file(GetParam());
  std::stringstream text;
  text << file.rdbuf();
  Outcome o = RunScript(text.str());

  int expectedStatus = 0;
  size_t dumpsSoFar = 0;
  std::istringstream lines(text.str());
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // These are prefix tests at column zero, so an indented directive is not recognised.
    if (line.rfind("dump", 0) == 0) ++dumpsSoFar;
    // A later #! line overrides an earlier one, and atoi turns text that is not a number into 0.
    if (line.rfind("#! ", 0) == 0) expectedStatus = std::atoi(line.c_str() + 3);
    if (line.rfind("#> ", 0) != 0) continue;
    std::string want = line.substr(3);
    ASSERT_GT(dumpsSoFar, 0u) << "line " << number << ": an expectation before any dump";
    // If the run stopped early, fewer lines were printed than dumps were counted. For example, an
    // expectation after the third dump fails here when only two lines came out.
    ASSERT_LE(dumpsSoFar, o.dumps.size()) << "line " << number << ": the run ended early\n"
                                          << o.errors;
    // This is a substring match against the latest dump's line, not a match of the whole line.
    EXPECT_NE(o.dumps[dumpsSoFar - 1].find(want), std::string::npos)
        << "line " << number << ": missing " << want << "\nin " << o.dumps[dumpsSoFar - 1];
  }
  EXPECT_EQ(o.status, expectedStatus) << o.errors;
}

// directory_iterator gives no fixed order, so sorting keeps the set of tests and their order the
// same on every run.
std::vector<std::string> Scripts() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(fs::path(SALTMERE_TEST_DIR) / "scripts"))
    if (entry.path().extension() == ".sim") out.push_back(entry.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Each test is named after its script's stem, so scripts/x.sim becomes
// All/SimScripts.ExpectationsHold/x. A stem must therefore be a valid test name.
INSTANTIATE_TEST_SUITE_P(All, SimScripts, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

TEST(SimDemo, TheReadmesDemonstrationRuns) {
  const fs::path dir = fs::temp_directory_path() / "saltmere-sim-demo";
  fs::create_directories(dir);
  setenv("SALTMERE_USER_DIR", dir.c_str(), 1);
  std::ifstream file(fs::path(SALTMERE_SOURCE_DIR) / "tools" / "sim" / "demo.sim");
  std::stringstream text;
  text << file.rdbuf();
  Outcome o = RunScript(text.str());
  // The folder is removed before the expectations are checked, so it is cleaned up even when one
  // of them fails.
  fs::remove_all(dir);
  EXPECT_EQ(o.status, 0) << o.errors;
  EXPECT_EQ(o.dumps.size(), 5u);
}

TEST(SimErrors, BadLinesStopWithStatusTwoNamingTheLine) {
  const char* cases[] = {
      "frobnicate\n",
      "board\nenemy dragon 1 1\n",
      "board\nisland 11 0\n",
      "seed x\n",
      "difficulty 4\n",
      "board\nmove 0 0\n",
      "dump\n",
      "board\nwhirlpool 5 5 on\n",
      "board\nupdate\n",
      "board\nset mood 3\n",
      "tutorial maybe\n",
      "board\nplayer 1 2 3 4\n",
  };
  for (const char* script : cases) {
    Outcome o = RunScript(std::string("# a comment\n\n") + script);
    EXPECT_EQ(o.status, 2) << script;
    EXPECT_NE(o.errors.find("line "), std::string::npos) << script;
  }
}

TEST(SimErrors, APictureThatCannotBeWrittenStopsWithStatusFour) {
  Outcome o = RunScript("board\nshot /nonexistent-folder/board.png\ndump\n");
  EXPECT_EQ(o.status, 4);
  EXPECT_NE(o.errors.find("line 2: shot: cannot write"), std::string::npos) << o.errors;
  EXPECT_TRUE(o.dumps.empty());
}

}  // namespace
}  // namespace Saltmere
