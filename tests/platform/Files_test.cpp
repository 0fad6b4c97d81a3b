#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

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
  EXPECT_TRUE(Platform::FindFiles("missing", "*").empty());
}

TEST_F(FilesTest, AbsoluteNamesAreUsedAsGiven) {
  const std::string path = mDir.Path() + "/elsewhere/file.txt";
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "abs", 3));
  EXPECT_EQ(Platform::ResolveRead(path), path);
  EXPECT_EQ(ReadAll(path), "abs");
}

}  // namespace
