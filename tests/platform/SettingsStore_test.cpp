/*
 * Tests the settings file, which holds typed int and str entries by name as lines of the form
 * "type Name=value". Each fixture test holds a TempDir for its whole run, and it reaches the file
 * through ConfigDir and FilePath, so WriteRaw and ReadRaw can plant or inspect the raw bytes. The
 * cases cover a missing file, the escaping of awkward names and values, skipping damaged lines, a
 * save that either replaces the whole file or leaves it as it was, and a seeded random round trip.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/Rand.h"
#include "tests/platform/FullDisk.h"
#include "tests/platform/TempDir.h"

namespace {

using Platform::SettingsStore;

// The directory is created first, because the ofstream cannot open a file in a folder that does
// not exist; binary mode keeps bytes such as \r and \0 exactly as given.
void WriteRaw(const std::string& contents) {
  std::filesystem::create_directories(Platform::ConfigDir());
  std::ofstream(SettingsStore::FilePath(), std::ios::binary) << contents;
}

std::string ReadRaw() {
  std::ifstream in(SettingsStore::FilePath(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempDir mDir;
};

// Load returns false when there is no file, and a failed Get leaves its out-parameter alone, so
// the caller's default survives.
TEST_F(SettingsStoreTest, MissingFileGivesNoValuesAndReportsIt) {
  SettingsStore store;
  EXPECT_FALSE(store.Load());
  int32_t value = 85;
  EXPECT_FALSE(store.GetInt("MusicVolume", value));
  EXPECT_EQ(value, 85);  // the caller's default is left alone
}

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndLoad) {
  // The value holds '=', a backslash, a newline, a carriage return and a non-ASCII byte, and each
  // must come back intact from its single line; "Odd=Name\\" shows that names are escaped too.
  const std::string awkward = "a=b\\c\nline two\r\xE9 end";
  SettingsStore out;
  out.SetInt("MusicVolume", 100);
  out.SetInt("Lowest", INT32_MIN);
  out.SetInt("Highest", INT32_MAX);
  out.SetString("LastScoreName", awkward);
  out.SetString("Empty", "");
  out.SetString("Odd=Name\\", "x");
  ASSERT_TRUE(out.Save());

  SettingsStore in;
  ASSERT_TRUE(in.Load());
  int32_t n = 0;
  std::string s;
  EXPECT_TRUE(in.GetInt("MusicVolume", n));
  EXPECT_EQ(n, 100);
  EXPECT_TRUE(in.GetInt("Lowest", n));
  EXPECT_EQ(n, INT32_MIN);
  EXPECT_TRUE(in.GetInt("Highest", n));
  EXPECT_EQ(n, INT32_MAX);
  EXPECT_TRUE(in.GetString("LastScoreName", s));
  EXPECT_EQ(s, awkward);
  EXPECT_TRUE(in.GetString("Empty", s));
  EXPECT_EQ(s, "");
  EXPECT_TRUE(in.GetString("Odd=Name\\", s));
  EXPECT_EQ(s, "x");
}

// An entry has one type at a time: a Get of the other type fails and leaves the output alone, and
// a Set of a new type replaces the entry.
TEST_F(SettingsStoreTest, AValueOfTheOtherTypeIsNotRead) {
  SettingsStore store;
  store.SetString("Muted", "1");
  int32_t n = 7;
  EXPECT_FALSE(store.GetInt("Muted", n));
  EXPECT_EQ(n, 7);
  store.SetInt("Muted", 1);  // replaces, with its new type
  std::string s = "kept";
  EXPECT_FALSE(store.GetString("Muted", s));
  EXPECT_EQ(s, "kept");
}

// Each damaged line is skipped; the good lines around it are still read.
TEST_F(SettingsStoreTest, DamagedLinesAreSkipped) {
  const char* damaged[] = {
      "int TooBig=2147483648",
      "int NotANumber=12x",
      "int Empty=",
      "str BadEscape=abc\\q",
      "str Dangling=abc\\",
      "int =5",
      "real Unknown=1.5",
      "int NoEquals",
      "\x01\x02\xff\xfe garbage \x00 bytes",
  };
  std::string contents = "int Before=1\n";
  for (const char* line : damaged) contents += std::string(line) + "\n";
  // Giving the length 9 keeps the embedded NUL, which a plain string literal would cut off.
  contents += std::string("int Nul=\0", 9) + "\n";
  contents += "int After=2\r\n";  // a line ending from another system
  contents += "str Last=no newline at the end";
  WriteRaw(contents);

  SettingsStore store;
  ASSERT_TRUE(store.Load());
  int32_t n = 0;
  EXPECT_TRUE(store.GetInt("Before", n));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(store.GetInt("After", n));
  EXPECT_EQ(n, 2);
  std::string s;
  EXPECT_TRUE(store.GetString("Last", s));
  EXPECT_EQ(s, "no newline at the end");
  // Only names whose damaged lines could be misread as a value are checked; these must be absent,
  // not half-parsed.
  for (const char* name : {"TooBig", "NotANumber", "Empty", "Nul"}) EXPECT_FALSE(store.GetInt(name, n)) << name;
  for (const char* name : {"BadEscape", "Dangling"}) EXPECT_FALSE(store.GetString(name, s)) << name;
}

TEST_F(SettingsStoreTest, ABinaryFileGivesDefaults) {
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) & 0xFF);
  WriteRaw(noise);
  SettingsStore store;
  // The file exists, so Load succeeds, yet the noise yields no usable entry.
  EXPECT_TRUE(store.Load());
  int32_t n = 3;
  EXPECT_FALSE(store.GetInt("MusicVolume", n));
  EXPECT_EQ(n, 3);
}

TEST_F(SettingsStoreTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  WriteRaw("int Old=1\nstr Stale=x\n");
  SettingsStore store;
  store.SetInt("New", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadRaw().find("Old"), std::string::npos);
  EXPECT_NE(ReadRaw().find("int New=2"), std::string::npos);
  // After Save the directory holds only settings.txt, so any file Save writes along the way must
  // be gone.
  for (const auto& entry : std::filesystem::directory_iterator(Platform::ConfigDir())) {
    EXPECT_EQ(entry.path().filename(), "settings.txt");
  }
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFile) {
  WriteRaw("int Old=1\n");
  SettingsStore store;
  store.SetInt("New", 2);
  {
    // Writes fail while FullDisk lives; after the block the old bytes must still be there
    // unchanged.
    FullDisk full;
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(ReadRaw(), "int Old=1\n");
}

// Load replaces what is in memory rather than merging into it.
TEST_F(SettingsStoreTest, LoadForgetsValuesSetBefore) {
  SettingsStore store;
  store.SetInt("Unsaved", 1);
  WriteRaw("int Saved=2\n");
  ASSERT_TRUE(store.Load());
  int32_t n = 0;
  EXPECT_FALSE(store.GetInt("Unsaved", n));
  EXPECT_TRUE(store.GetInt("Saved", n));
}

}  // namespace

namespace {

// Files stitched from the format's own pieces and noise: whatever loads saves and loads again
// to the same file, and nothing crashes.
TEST_F(SettingsStoreTest, WhateverLoadsSavesTheSame) {
  const char* pieces[] = {"int ", "str ", "=", "\\", "\\n", "\\=", "\n", "\r\n", "Name", "-12",
                          "2147483647", "x", "\xE9", "\\\\", " ", "0"};
  // The fixed seed makes the hundred files the same on every run, so a failure can be reproduced
  // by its file number.
  Platform::srand(20261212);
  for (int file = 0; file < 100; ++file) {
    std::string contents;
    const int count = Platform::rand() % 40;
    for (int i = 0; i < count; ++i) {
      // About one draw in eight adds a random byte instead of a format piece, so both well-formed
      // and broken lines appear.
      if (Platform::rand() % 8 == 0) contents += static_cast<char>(Platform::rand() & 0xFF);
      else contents += pieces[Platform::rand() % std::size(pieces)];
    }
    WriteRaw(contents);
    SettingsStore first;
    ASSERT_TRUE(first.Load());
    // The first save may normalize the file; the check is that loading and saving that output once
    // more changes nothing.
    ASSERT_TRUE(first.Save());
    const std::string saved = ReadRaw();
    SettingsStore second;
    ASSERT_TRUE(second.Load());
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(ReadRaw(), saved) << "file " << file;
  }
}

}  // namespace
