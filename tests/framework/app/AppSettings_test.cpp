// The framework's persisted values in the settings store.
#include <fstream>

#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

// Helpers that reach the settings store directly, without the application, to seed values before
// it loads and to read what it wrote afterwards.
class AppSettings : public AppTest {
 protected:
  void Store(const std::map<std::string, int>& values) {
    Platform::SettingsStore store;
    for (auto& [name, value] : values) store.SetInt(name, value);
    ASSERT_TRUE(store.Save());
  }
  int32_t Stored(const std::string& name) {
    Platform::SettingsStore store;
    // -12345 is returned when the store cannot be loaded or lacks the name, so a test can tell an
    // absent value from a stored zero.
    int32_t value = -12345;
    if (store.Load()) store.GetInt(name, value);
    return value;
  }
};

// Loading with no store leaves the disk untouched; the file appears only once the application is
// destroyed, with the default 0.85 stored as 85 and InProgress cleared.
TEST_F(AppSettings, WithNoStoreTheDefaultsHoldAndTheStoreExistsAfterACleanExit) {
  {
    TestApp app;
    app.LoadSettings();
    EXPECT_EQ(app.mMusicVolume, 0.85);
    EXPECT_EQ(app.mSfxVolume, 0.85);
    EXPECT_FALSE(app.IsMuted());
    EXPECT_TRUE(app.mIsWindowed);
    EXPECT_FALSE(app.mCustomCursorsEnabled);
    EXPECT_FALSE(std::filesystem::exists(Platform::SettingsStore::FilePath()));
  }
  EXPECT_TRUE(std::filesystem::exists(Platform::SettingsStore::FilePath()));
  EXPECT_EQ(Stored("MusicVolume"), 85);
  EXPECT_EQ(Stored("InProgress"), 0);
}

TEST_F(AppSettings, DestroyedWhileMinimisedWithoutAShutdownItStoresItsOwnState) {
  {
    TestApp app;
    app.Init();
    app.mMusicVolume = 0.5;
    Push(Platform::EventType::MINIMIZE);
    app.Events();
    ASSERT_TRUE(app.IsMuted());
    // saves stays 0, so the values checked below are written by the destructor's own path and not
    // through SaveSettings.
    EXPECT_EQ(app.saves, 0);
  }
  EXPECT_EQ(Stored("MusicVolume"), 50);
  EXPECT_EQ(Stored("Muted"), 0);  // being minimised is not the player's choice
  EXPECT_EQ(Stored("InProgress"), 0);
}

// Any non-zero Muted reads as a single mute, so 7 gives a mute count of 1; ScreenMode 1 means full
// screen, and volumes are percentages divided by 100.
TEST_F(AppSettings, StoredValuesAreRead) {
  Store({{"MusicVolume", 100}, {"SfxVolume", 50}, {"Muted", 7}, {"ScreenMode", 1},
         {"CustomCursors", 1}, {"ITSuccess", 1}, {"LastVerCheckQueryTime", 1234}});
  TestApp app;
  app.LoadSettings();
  EXPECT_EQ(app.mMusicVolume, 1.0);
  EXPECT_EQ(app.mSfxVolume, 0.5);
  EXPECT_EQ(app.mMuteCount, 1);
  EXPECT_FALSE(app.mIsWindowed);
  EXPECT_TRUE(app.mCustomCursorsEnabled);
  EXPECT_TRUE(app.mInternetTestSucceeded);
  EXPECT_EQ(app.mLastVerCheckQueryTime, 1234);
}

TEST_F(AppSettings, TheRunningMarkIsSetAtLoadAndClearedAtShutdown) {
  Store({{"MusicVolume", 40}});
  TestApp app;
  app.LoadSettings();
  EXPECT_EQ(Stored("InProgress"), 1);  // on disk at once: a crash leaves it
  // Shutdown rewrites the store with InProgress 0, so only a run that ends without it leaves the
  // mark behind.
  app.Shutdown();
  EXPECT_EQ(Stored("InProgress"), 0);
}

TEST_F(AppSettings, VolumesAreWrittenAsTruncatedPercentages) {
  struct Case {
    double volume;
    int stored;
  };
  // Volumes are multiplied by 100 and truncated, not rounded: 0.567 stores 56 and 0.999 stores 99.
  for (Case c : {Case{1.0, 100}, Case{0.5, 50}, Case{0.567, 56}, Case{0.0, 0}, Case{0.999, 99}}) {
    TestApp app;
    app.mMusicVolume = c.volume;
    app.mSfxVolume = c.volume;
    // Shutdown alone, with no LoadSettings first, is enough to write both volumes.
    app.Shutdown();
    EXPECT_EQ(Stored("MusicVolume"), c.stored) << c.volume;
    EXPECT_EQ(Stored("SfxVolume"), c.stored) << c.volume;
  }
}

TEST_F(AppSettings, MissingValuesKeepTheirDefaultsAndAMissingQueryTimeBecomesNow) {
  Store({{"SfxVolume", 20}});
  TestApp app;
  app.LoadSettings();
  EXPECT_EQ(app.mSfxVolume, 0.2);
  EXPECT_EQ(app.mMusicVolume, 0.85);
  // The filled-in time is in seconds of the wall clock, so the test only checks that it is later
  // than a fixed past moment.
  EXPECT_GT(app.mLastVerCheckQueryTime, 1600000000);
}

TEST_F(AppSettings, ADamagedStoreGivesDefaultsWithoutStopping) {
  std::filesystem::create_directories(std::filesystem::path(Platform::SettingsStore::FilePath()).parent_path());
  std::ofstream(Platform::SettingsStore::FilePath(), std::ios::binary)
      << std::string("\x00\xff garbage = = \n MusicVolume=\n SfxVolume int zz\n", 44);
  TestApp app;
  app.LoadSettings();
  EXPECT_EQ(app.mMusicVolume, 0.85);
  EXPECT_EQ(app.mSfxVolume, 0.85);
  // After a damaged load, shutdown replaces the file with a readable store that holds the
  // defaults.
  app.Shutdown();
  EXPECT_EQ(Stored("MusicVolume"), 85);
}

TEST_F(AppSettings, StatsTextDescribesTheRun) {
  TestApp app;
  app.mProductName = "Saltmere";
  headless->Clock().Advance(3723000);  // 1 h 2 min 3 s
  app.mIsWindowed = false;
  std::string text = app.GetStatsText();
  // rfind at position 0 only tests for a prefix, since the thread id that follows differs between
  // runs; 3 723 000 ms after construction prints as 01:02:03, and mIsWindowed false reads as Yes.
  EXPECT_EQ(text.rfind("Product: Saltmere\r\nVersion: " + app.mProductVersion +
                           "\r\nTime Loaded: 01:02:03\r\nFullscreen: Yes\r\nPrimary ThreadId: ",
                       0),
            0u)
      << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(AppSettings, OnlyThisProgramHasAVersion) {
  TestApp app;
  EXPECT_FALSE(app.mProductVersion.empty());
  // A path with no program behind it gives an empty version.
  EXPECT_EQ(app.GetProductVersion(dir + "/no-such-program"), "");
}

}  // namespace
}  // namespace Zestral::testing
