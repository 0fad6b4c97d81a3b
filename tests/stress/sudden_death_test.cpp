// Files under sudden death: a process saving the game, the settings and the high scores over
// and over is killed at random moments, and each file must then be one complete version that
// loads. A full disk (a file size limit) makes every save fail while the game goes on and the
// old files stay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Files.h"
#include "platform/Rand.h"
#include "tests/stress/SaveVersions.h"
#include "tools/sim/SimHost.h"

namespace Saltmere {
namespace {

// A running save loop, its stdout readable line by line.
struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

Child Start(const char* mode) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(SALTMERE_SAVE_LOOP, SALTMERE_SAVE_LOOP, mode, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  return {pid, ::fdopen(fds[0], "r")};
}

std::string ReadLine(FILE* out) {
  char line[256] = {};
  if (!std::fgets(line, sizeof line, out)) return "";
  std::string text(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// 0 when the process was killed, else what it exited with (plus 1000 for another signal).
int Finish(Child& child) {
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  std::fclose(child.out);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? 0 : 1000 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

// The saved game's version (its score) after the real loader took it up; 0 if it did not.
int LoadedGameVersion() {
  std::vector<uint8_t> bytes;
  SavedGame saved;
  if (!Platform::ReadFile(Board::SAVE_FILE, bytes) || ParseSavedGame(bytes, saved) != SaveParse::OK)
    return 0;
  SimHost host(SimHost::Anims::BUILT_IN);
  std::unique_ptr<Board> board = MakeBoard(&host, true);
  return board->mScore == saved.score ? saved.score : 0;
}

int LoadedSettingsVersion() {
  Platform::SettingsStore settings;
  return settings.Load() ? SettingsVersion(settings) : 0;
}

class SuddenDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("saltmere-sudden-death-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    setenv("SALTMERE_USER_DIR", (dir / "user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir / "config").c_str(), 1);
    Platform::srand(1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

// CI kills a hundred times; SALTMERE_KILLS asks for more in a rehearsal.
int Kills() {
  const char* asked = std::getenv("SALTMERE_KILLS");
  const long kills = asked ? std::strtol(asked, nullptr, 10) : 0;
  return kills > 0 && kills <= 1000000 ? static_cast<int>(kills) : 100;
}

TEST_F(SuddenDeathTest, AKilledSaveLeavesOneWholeVersionOfEachFile) {
  std::minstd_rand pick(2026);
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    Child child = Start("loop");
    ASSERT_GT(child.pid, 0);
    ASSERT_EQ(ReadLine(child.out), "ready");
    ::usleep(pick() % 4000);
    ::kill(child.pid, SIGKILL);
    ASSERT_EQ(Finish(child), 0) << "the save loop stopped by itself";

    SCOPED_TRACE("kill " + std::to_string(kill));
    const int settings = LoadedSettingsVersion();
    const int game = LoadedGameVersion();
    ASSERT_GT(settings, 0) << "settings file not one complete version";
    const int scores = LoadedScoresVersion();
    ASSERT_GT(game, 0) << "saved game not one complete version";
    ASSERT_GT(scores, 0) << "high-score file not one complete version";
    // Each round saves the game, the settings, the high scores: each file is one round's or
    // the round before's.
    ASSERT_TRUE(game >= settings && settings >= scores && game <= scores + 1)
        << game << " / " << settings << " / " << scores;
  }
  std::printf("sudden death: %d kills, every file whole\n", kills);
}

TEST_F(SuddenDeathTest, AFullDiskFailsTheSavesQuietlyAndKeepsTheOldFiles) {
  Child child = Start("full-disk");
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(ReadLine(child.out), "game failed, settings failed, high scores failed");
  EXPECT_EQ(Finish(child), 0);
  EXPECT_EQ(LoadedSettingsVersion(), 1);
  EXPECT_EQ(LoadedGameVersion(), 1);
  EXPECT_EQ(LoadedScoresVersion(), 1);
}

}  // namespace
}  // namespace Saltmere
