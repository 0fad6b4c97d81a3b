/*
 * Checks the platform file functions: names with backslashes or doubled separators are normalized,
 * atomic writes land in the user folder, reads try the user folder before the data folder, and
 * searches look at the user folder only. The last two tests drive WriteFileAtomic's temporary
 * files, named from the target plus ".tmp.", a process id and a counter, with two threads saving
 * one file and with leftovers from a dead and a live process. The fixture gives each test its own
 * temporary directory holding a data file and records the process's data folder.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Backslashes become slashes, runs of separators collapse to one and an empty name stays empty.
TEST(NormalizeSeparators, AcceptsWindowsNames) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"images\\title", "images/title"},
      {"data//savegame.dat", "data/savegame.dat"},
      {"sounds\\\\cached_click.wav", "sounds/cached_click.wav"},
      {"hiscores.dat", "hiscores.dat"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Platform::NormalizeSeparators(c.in), c.out) << c.in;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mData = mDir.Path() + "/data";
    fs::create_directories(mData + "/data");
    std::ofstream(mData + "/data/anims.txt") << "installed";
    // The data folder is fixed once per process; the user folder follows the environment.
    mDataDir = Platform::DataDir();
  }
  std::string ReadAll(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(name, bytes)) return "<none>";
    return std::string(bytes.begin(), bytes.end());
  }

  TempDir mDir;
  std::string mData;
  std::string mDataDir;
};

TEST_F(FilesTest, WritesGoToTheUserFolderAndReadsFindThemFirst) {
  const std::string name = "data\\fresh.dat";
  ASSERT_TRUE(Platform::WriteFileAtomic(name, "abc", 3));
  EXPECT_TRUE(fs::exists(Platform::UserDir() + "/data/fresh.dat"));
  // The user copy is found before any copy in the data folder.
  EXPECT_EQ(Platform::ResolveRead(name), Platform::UserDir() + "/data/fresh.dat");
  EXPECT_EQ(ReadAll(name), "abc");
  EXPECT_TRUE(Platform::DeleteFile(name));
  EXPECT_EQ(Platform::ResolveRead(name), mDataDir + "/data/fresh.dat");  // falls back to the data folder
  EXPECT_EQ(ReadAll(name), "<none>");
}

TEST_F(FilesTest, SearchesLookInTheUserFolderOnly) {
  ASSERT_TRUE(Platform::WriteFileAtomic("temp/tpl0001.html", "x", 1));
  ASSERT_TRUE(Platform::WriteFileAtomic("temp/tpl0002.html", "x", 1));
  ASSERT_TRUE(Platform::WriteFileAtomic("temp/other.html", "x", 1));
  auto found = Platform::FindFiles("temp", "tpl*.html");
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"tpl0001.html", "tpl0002.html"}));
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(Platform::FindFiles("missing", "*").empty());
}

TEST_F(FilesTest, AbsoluteNamesAreUsedAsGiven) {
  const std::string path = mDir.Path() + "/elsewhere/file.txt";
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "abs", 3));
  EXPECT_EQ(Platform::ResolveRead(path), path);
  EXPECT_EQ(ReadAll(path), "abs");
}


TEST_F(FilesTest, WritersOfTheSameFileKeepToTheirOwnTemporaryFiles) {
  // With one shared temporary name a writer truncates or renames away the other's half-written
  // file: saves fail or a mixture lands.
  const std::string a(4096, 'a'), b(8192, 'b');
  // Each writer saves 50 times; the save comes before && so it still runs after a failure, and
  // allSaved stays true only if every save succeeded.
  auto writeMany = [](const std::string* text, bool* allSaved) {
    for (int i = 0; i < 50; ++i)
      *allSaved = Platform::WriteFileAtomic("shared.dat", text->data(), text->size()) && *allSaved;
  };
  bool savedA = true, savedB = true;
  std::thread other(writeMany, &b, &savedB);
  writeMany(&a, &savedA);
  other.join();
  EXPECT_TRUE(savedA);
  EXPECT_TRUE(savedB);
  const std::string last = ReadAll("shared.dat");
  // The result must be one writer's whole text, 4096 or 8192 bytes, never a mix or a truncation.
  EXPECT_TRUE(last == a || last == b) << last.size() << " bytes";
}

TEST_F(FilesTest, AKilledWritersTemporaryFileNeitherBlocksNorStays) {
  // A child that exits at once and is reaped leaves a process id that no live process holds at
  // that moment.
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string folder = Platform::UserDir() + "/data";
  fs::create_directories(folder);
  // The dead file carries the reaped child's id; the live one carries this process's id with a
  // counter the write will not reach.
  const std::string dead = folder + "/save.dat.tmp." + std::to_string(gone) + ".0";
  const std::string live = folder + "/save.dat.tmp." + std::to_string(getpid()) + ".999999";
  std::ofstream(dead) << "half a sav";
  std::ofstream(live) << "being written";
  ASSERT_TRUE(Platform::WriteFileAtomic("data/save.dat", "whole", 5));
  EXPECT_EQ(ReadAll("data/save.dat"), "whole");
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live)) << "a running process may still be saving";
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
  // Only save.dat and the live temporary file remain: the dead one and the write's own temporary
  // file are gone.
  EXPECT_EQ(files, 2u);
}

}  // namespace
