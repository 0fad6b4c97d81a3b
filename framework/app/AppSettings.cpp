// The framework's persisted values, the version and the statistics text.
#include <cstdio>
#include <ctime>
#include <sstream>

#include "framework/app/ZestralApp.h"
#include "platform/Clock.h"

namespace Zestral {

namespace {

int Percent(double volume) { return static_cast<int>(volume * 100); }

}  // namespace

void ZestralApp::LoadSettings() {
  // No file yet: keep the defaults, and leave no running mark behind a store that never was.
  if (!mSettings.Load()) return;
  int32_t value;
  if (mSettings.GetInt("MusicVolume", value)) mMusicVolume = value * 0.01;
  if (mSettings.GetInt("SfxVolume", value)) mSfxVolume = value * 0.01;
  if (mSettings.GetInt("Muted", value)) mMuteCount = value != 0 ? 1 : 0;
  if (mSettings.GetInt("ScreenMode", value)) mIsWindowed = value == 0;
  if (mSettings.GetInt("CustomCursors", value)) mCustomCursorsEnabled = value != 0;
  if (mSettings.GetInt("ITSuccess", value)) mInternetTestSucceeded = value != 0;
  if (mSettings.GetInt("LastVerCheckQueryTime", value))
    mLastVerCheckQueryTime = value;
  else
    mLastVerCheckQueryTime = static_cast<int>(std::time(nullptr));
  // Stays 1 after a crash; a clean shutdown writes 0.
  mSettings.SetInt("InProgress", 1);
  SaveSettingsStore();
}

void ZestralApp::SaveSettingsStore() {
  // Too late or too early for a message box; the player loses only this session's settings.
  if (!mSettings.Save())
    std::fprintf(stderr, "Could not save the settings to %s\n",
                 Platform::SettingsStore::FilePath().c_str());
}

void ZestralApp::SaveSettings() {
  mSettings.SetInt("MusicVolume", Percent(mMusicVolume));
  mSettings.SetInt("SfxVolume", Percent(mSfxVolume));
  mSettings.SetInt("Muted", mMuteCount > 0 ? 1 : 0);
  mSettings.SetInt("ScreenMode", mIsWindowed ? 0 : 1);
  mSettings.SetInt("CustomCursors", mCustomCursorsEnabled ? 1 : 0);
  mSettings.SetInt("ITSuccess", mInternetTestSucceeded ? 1 : 0);
  mSettings.SetInt("LastVerCheckQueryTime", mLastVerCheckQueryTime);
  mSettings.SetInt("InProgress", 0);
}

std::string ZestralApp::GetProductVersion(const std::string& path) {
  return path == mExecutablePath ? SALTMERE_VERSION : "";
}

std::string ZestralApp::GetStatsText() {
  uint32_t elapsed = Platform::TickCount() - mStartTick;
  char loaded[32];
  std::snprintf(loaded, sizeof loaded, "%02u:%02u:%02u", elapsed / 3600000,
                (elapsed / 60000) % 60, (elapsed / 1000) % 60);
  std::ostringstream out;
  out << "Product: " << mProductName << "\r\n"
      << "Version: " << mProductVersion << "\r\n"
      << "Time Loaded: " << loaded << "\r\n"
      << "Fullscreen: " << (mIsWindowed ? "No" : "Yes") << "\r\n"
      << "Primary ThreadId: " << std::hex << std::uppercase
      << std::hash<std::thread::id>()(mPrimaryThreadId) << "\r\n";
  return out.str();
}

}  // namespace Zestral
