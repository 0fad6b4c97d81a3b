#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/ZestralApp.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/Widget.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessBackend.h"

namespace Zestral::testing {

// Music that only counts what it is asked.
class CountingMusic : public MusicInterface {
 public:
  void SetVolume(double volume) override { volumes.push_back(volume); }
  void Update() override { ++updates; }
  void StopAllMusic() override { ++stops; }
  std::vector<double> volumes;
  int updates = 0;
  int stops = 0;
};

// Effects that only record their volume.
class VolumeSoundManager : public SoundManager {
 public:
  bool Initialized() override { return true; }
  bool LoadSound(int, const std::string&) override { return false; }
  void SetVolume(double volume) override { volumes.push_back(volume); }
  SoundInstance* GetSoundInstance(int) override { return nullptr; }
  void ReleaseSounds() override {}
  void ReleaseChannels() override {}
  double GetMasterVolume() override { return master; }
  void SetMasterVolume(double volume) override { master = volume; }
  void Update() override {}
  std::vector<double> volumes;
  double master = 1.0;
};

// The application with its fatal exit recorded instead of taken, its message handling reachable,
// and counters on the hooks a test watches.
class TestApp : public ZestralApp {
 public:
  using ZestralApp::ProcessMessages;
  using ZestralApp::PumpMessages;

  void Terminate(int exitCode) override { exitCodes.push_back(exitCode); }
  void Shutdown() override {
    if (!mShutdown) ++shutdowns;
    ZestralApp::Shutdown();
  }
  void SaveSettings() override {
    ++saves;
    ZestralApp::SaveSettings();
  }
  void LoadResources() override {
    if (loader) loader();
  }
  void ModalOpen() override { ++modalOpens; }
  void ModalClose() override { ++modalCloses; }

  // As if the loading thread had run and finished: the next update acknowledges it.
  void PretendLoaded() {
    mLoadingThreadStarted = true;
    mLoadingThreadCompleted = true;
  }
  // Pumps and handles waiting events as one pass of the main loop does.
  void Events() {
    PumpMessages();
    ProcessMessages();
  }

  std::vector<int> exitCodes;
  int shutdowns = 0;
  int saves = 0;
  int modalOpens = 0;
  int modalCloses = 0;
  std::function<void()> loader;
};

// A widget that counts its updates and may act in them.
class CountingWidget : public Widget {
 public:
  void Update() override {
    Widget::Update();
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

// A headless backend and private user and config folders for each test.
// Made in the constructor, so that applications that are members of a derived fixture are
// constructed on the headless clock.
class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "saltmere-app-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    dir = pattern;
    setenv("SALTMERE_USER_DIR", (dir + "/user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir + "/config").c_str(), 1);
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    headless = Platform::GetHeadlessBackend();
    headless->Clock().Set(100000);
  }
  ~AppTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Push(Platform::EventType type) {
    Platform::Event e;
    e.type = type;
    headless->PushEvent(e);
  }
  uint32_t Now() { return Platform::TickCount(); }

  std::string dir;
  Platform::HeadlessBackend* headless = nullptr;
};

}  // namespace Zestral::testing
