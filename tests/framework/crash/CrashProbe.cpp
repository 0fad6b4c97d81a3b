// A tiny application on the framework for the crash reporter's tests. It starts the way a game
// does (the reporter installed before the application exists) and crashes on demand:
//   saltmere-crash-probe --crash-test KIND      after start-up, on the main thread
//   saltmere-crash-probe --crash-loading KIND   on the loading thread
//   saltmere-crash-probe --crash-report FILE    shows a report, as the crashed program asks
//   ... --cleanup fault|hang                    the work after the report faults or never ends
// Without a crash it closes itself a second after loading.
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "framework/app/CrashReporter.h"
#include "framework/app/CrashTest.h"
#include "framework/app/ZestralApp.h"
#include "platform/CrashHandler.h"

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

void FaultingCleanup() { Zestral::CrashNow("segv"); }

void StuckCleanup() {
  for (;;) pause();
}

int Usage() {
  std::fputs("usage: saltmere-crash-probe [--crash-test KIND | --crash-loading KIND | "
             "--crash-report FILE] [--cleanup fault|hang]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc % 2 == 0) return Usage();
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (options.count("--crash-report")) return Zestral::ShowCrashReport(options["--crash-report"]);
  const std::string cleanup = options["--cleanup"];
  for (const char* crash : {"--crash-test", "--crash-loading"})
    if (options.count(crash) && !Zestral::IsCrashTestKind(options[crash])) return Usage();
  if (!cleanup.empty() && cleanup != "fault" && cleanup != "hang") return Usage();

  Zestral::CrashReporter reporter;
  if (!cleanup.empty())
    Platform::SetCrashCleanupHook(cleanup == "fault" ? &FaultingCleanup : &StuckCleanup);
  Zestral::ArmCrashTest(options["--crash-test"]);
  CrashProbeApp app(options["--crash-loading"]);
  app.Init();
  app.Start();
  app.Shutdown();
  return 0;
}
