// The saltmere program itself: its options, its answer to a bad journal, its fatal failures and
// its clean close on SIGTERM.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/app/GameAppFixture.h"
#include "tests/tools/sampler/ChildProcess.h"

namespace Saltmere::testing {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "saltmere-program-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::map<std::string, std::string> Env() {
    std::map<std::string, std::string> env = {{"SALTMERE_USER_DIR", dir + "/user"},
                                              {"SALTMERE_CONFIG_DIR", dir + "/config"},
                                              {"SALTMERE_HEADLESS", "0"},
                                              {"SDL_AUDIODRIVER", "dummy"}};
    if (!dataDir.empty()) env["SALTMERE_DATA_DIR"] = dataDir;
    return env;
  }
  std::string Journal(const JournalText& text) {
    std::string path = dir + "/session.journal";
    std::ofstream(path) << text.Text();
    return path;
  }
  // The program's exit code; its standard output and error in `output`.
  int Run(std::vector<std::string> args, std::string& output) {
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", SALTMERE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child(argv, Env(), true);
    int code = -1;
    EXPECT_TRUE(child.Wait(60000, &code)) << "the program did not end";
    output = child.Output();
    return code;
  }
  // The game's data with one file left out, so that its loading fails there.
  void DataWithout(const std::string& missing) {
    dataDir = dir + "/data";
    const fs::path source = fs::path(SALTMERE_SOURCE_DIR) / "gamedata";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
      fs::path relative = fs::relative(entry.path(), source);
      if (entry.is_directory()) fs::create_directories(dataDir / relative);
      else if (relative != missing) fs::create_symlink(entry.path(), dataDir / relative);
    }
  }

  std::string dir;
  std::string dataDir;
};

TEST_F(ProgramTest, HelpVersionAndBadOptions) {
  std::string out;
  EXPECT_EQ(Run({"--help"}, out), 0);
  EXPECT_NE(out.find("--replay FILE"), std::string::npos) << out;
  EXPECT_EQ(Run({"--version"}, out), 0);
  EXPECT_EQ(out, std::string("Saltmere ") + SALTMERE_VERSION + "\n");
  EXPECT_EQ(Run({"--speed", "9"}, out), 2);
  EXPECT_NE(out.find("unknown option '--speed'"), std::string::npos) << out;
  EXPECT_EQ(Run({"--headless"}, out), 2);
  EXPECT_NE(out.find("--headless needs --replay FILE"), std::string::npos) << out;
}

// The crash reporter in the real program (tests/framework/crash tries every kind of crash): a
// crash after start-up ends with 3 and a report; the viewer's option is hidden from --help.
TEST_F(ProgramTest, ACrashOnPurposeLeavesAReportAndEndsWithCodeThree) {
  std::string out;
  EXPECT_EQ(Run({"--crash-test", "sideways"}, out), 2);
  EXPECT_EQ(Run({"--help"}, out), 0);
  EXPECT_EQ(out.find("--crash"), std::string::npos) << out;
  std::map<std::string, std::string> env = Env();
  env["SALTMERE_HEADLESS"] = "1";  // so the viewer writes the report to standard error
  ChildProcess game({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", SALTMERE_PATH, "--crash-test",
                     "segv"},
                    env, true);
  int code = -1;
  ASSERT_TRUE(game.Wait(60000, &code));
  EXPECT_EQ(code, 3);
  std::ifstream in(dir + "/user/crash.txt");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.rfind("Exception: Access Violation (code 0xc0000005) at address ", 0), 0u)
      << first;
}

TEST_F(ProgramTest, AMalformedJournalIsRefusedNamingItsLine) {
  std::string path = dir + "/bad.journal";
  std::ofstream(path) << "saltmere-journal 1\nseed 1\ntime 2\n10 move 5 5\n12 fly 3\n";
  std::string out;
  EXPECT_EQ(Run({"--replay", path, "--headless"}, out), 2);
  EXPECT_NE(out.find(path + " line 5: unknown event 'fly'"), std::string::npos) << out;
  EXPECT_EQ(Run({"--replay", dir + "/none.journal", "--headless"}, out), 2);
  EXPECT_NE(out.find("cannot be read"), std::string::npos) << out;
}

TEST_F(ProgramTest, AHeadlessReplayEndsWithItsJournalAndWritesItsShots) {
  std::string shot = dir + "/title.png";
  std::string out;
  EXPECT_EQ(Run({"--replay", Journal(JournalText().ToTitle().Line(50, "shot " + shot)), "--headless"}, out), 0) << out;
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_TRUE(fs::exists(dir + "/config/settings.txt")) << "closed cleanly, settings written";
}

TEST_F(ProgramTest, AMissingImageIsFatalAndTheProgramClosesCleanly) {
  DataWithout("images/grid.png");
  std::string out;
  EXPECT_EQ(Run({"--replay", Journal(JournalText().ToTitle().Line(100, "end")), "--headless"}, out), 0);
  EXPECT_NE(out.find("FATAL ERROR"), std::string::npos) << out;
  EXPECT_NE(out.find("Failed to load images\\grid"), std::string::npos) << out;
}

// Met on the loading thread, the message still comes before the close.
TEST_F(ProgramTest, AMissingSoundStopsLoadingWithItsMessage) {
  DataWithout("sounds/boom.ogg");
  std::string shot = dir + "/never.png";
  std::string out;
  EXPECT_EQ(Run({"--replay", Journal(JournalText().ToTitle().Line(100, "shot " + shot)), "--headless"}, out), 0);
  EXPECT_NE(out.find("Failed to load sounds\\boom"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(shot)) << "the game closed instead of going on";
}

TEST_F(ProgramTest, SigtermDuringAGameSavesItAndCloses) {
  std::string ready = dir + "/in-game.png";
  std::string journal = Journal(JournalText().ToGame(2).Line(GAME_READY + 10, "shot " + ready).Line(100000000, "end"));
  {
    ChildProcess game({SALTMERE_PATH, "--replay", journal, "--headless"}, Env(), false);
    ASSERT_TRUE(game.Started());
    // Generous: a sanitized build on a busy machine takes many seconds to reach the game.
    for (int i = 0; i < 1200 && !fs::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(ready)) << "the game did not start";
  }  // SIGTERM, as the process's end
  EXPECT_TRUE(fs::exists(dir + "/user/data/savegame.dat"));
  std::ifstream settings(dir + "/config/settings.txt");
  std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("int InProgress=0"), std::string::npos) << "a clean shutdown: " << text;
}

}  // namespace
}  // namespace Saltmere::testing
