// A tiny application on the framework for the crash reporter's tests. It starts the way a game
// does (the reporter installed before the application exists) and crashes on demand:
//   saltmere-crash-probe --crash-test KIND      after start-up, on the main thread
//   saltmere-crash-probe --crash-loading KIND   on the loading thread
//   saltmere-crash-probe --crash-report FILE    shows a report, as the crashed program asks
// Without a crash it closes itself a second after loading.
#include <cstdio>
#include <string>

#include "framework/app/CrashReporter.h"
#include "framework/app/CrashTest.h"
#include "framework/app/ZestralApp.h"

namespace {

constexpr int UPDATES_BEFORE_CLOSING = 100;

class CrashProbeApp : public Zestral::ZestralApp {
 public:
  explicit CrashProbeApp(std::string loadingCrash) : mLoadingCrash(std::move(loadingCrash)) {
    mProductName = "Crash Probe";
    mTitle = "Crash Probe";
  }
  ~CrashProbeApp() override { Shutdown(); }
  void LoadResources() override { Zestral::CrashNow(mLoadingCrash); }
  void UpdateFrame() override {
    ZestralApp::UpdateFrame();
    // Counted from the end of loading, where an armed crash happens.
    if (mLoadingCompletedAcknowledged && ++mUpdatesAfterLoading >= UPDATES_BEFORE_CLOSING)
      mCloseRequested = true;
  }

 private:
  std::string mLoadingCrash;
  int mUpdatesAfterLoading = 0;
};

int Usage() {
  std::fputs("usage: saltmere-crash-probe [--crash-test KIND | --crash-loading KIND | "
             "--crash-report FILE]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string option = argc == 3 ? argv[1] : "";
  std::string value = argc == 3 ? argv[2] : "";
  if (argc != 1 && argc != 3) return Usage();
  if (option == "--crash-report") return Zestral::ShowCrashReport(value);
  if (!option.empty() && !Zestral::IsCrashTestKind(value)) return Usage();
  Zestral::CrashReporter reporter;
  if (option == "--crash-test") Zestral::ArmCrashTest(value);
  CrashProbeApp app(option == "--crash-loading" ? value : "");
  app.Init();
  app.Start();
  app.Shutdown();
  return 0;
}
