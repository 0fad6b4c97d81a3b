// The processor time an application takes while nothing on screen changes: the real main loop
// on the real clock for ten seconds, with a full screen of widgets that draw once and then rest.
// Goal: under 2% of one core. The headless backend stands in for the window, so presenting to
// the desktop is not included.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "framework/app/ZestralApp.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"

namespace {

using namespace Zestral;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// A still picture: it draws once, and asks for the end of the run when the time is up.
class StillPanel : public Widget {
 public:
  StillPanel(ZestralApp& app, uint32_t endTick) : mApp(app), mEndTick(endTick) {}
  void Draw(Graphics* g) override {
    g->SetColor(Color(30, 60, 90));
    g->FillRect(0, 0, mWidth, mHeight);
  }
  void Update() override {
    Widget::Update();
    if (static_cast<int32_t>(Platform::TickCount() - mEndTick) >= 0) mApp.mCloseRequested = true;
  }

 private:
  ZestralApp& mApp;
  uint32_t mEndTick;
};

// The settings the application writes at exit go to a folder of its own, not the user's.
class ScratchFolders {
 public:
  ScratchFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "saltmere-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();  // never fall back to the real folders
    mPath = pattern;
    setenv("SALTMERE_CONFIG_DIR", (mPath + "/config").c_str(), 1);
    setenv("SALTMERE_USER_DIR", (mPath + "/user").c_str(), 1);
  }
  ~ScratchFolders() {
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
  }

 private:
  std::string mPath;
};

void BM_IdleApplication(benchmark::State& state) {
  const uint32_t seconds = static_cast<uint32_t>(state.range(0));
  ScratchFolders folders;
  for (auto _ : state) {
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    Platform::SetClockSource(nullptr);  // real time: the loop must really sleep
    ZestralApp app;
    app.Init();
    StillPanel panel(app, Platform::TickCount() + seconds * 1000);
    panel.Resize(0, 0, app.mWidth, app.mHeight);
    app.mWidgetManager->AddWidget(&panel);
    auto wallStart = std::chrono::steady_clock::now();
    double cpuStart = CpuSeconds();
    app.Start();
    double cpu = CpuSeconds() - cpuStart;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    app.mWidgetManager->RemoveWidget(&panel);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    state.counters["updates"] = app.GetStats().updateCount;
    state.counters["draws"] = app.GetStats().drawCount;
  }
}
BENCHMARK(BM_IdleApplication)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
