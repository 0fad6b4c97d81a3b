// The game's own figures on this machine.
// - BM_StartToTitle: from making the application to its first presented frame, to the play link
//   offered and to the title after the click, on the real clock with the headless backend (no
//   window: the desktop's share is not in it). Cold: an empty user folder, so the sounds are
//   decoded; warm: their cached copies exist. Goal: the play link within 300 ms.
// - BM_GameHeadless: the same idle figures without a window, in this process: the game's own
//   updating and drawing without the desktop's presenting; and the share of a core that the
//   widgets' drawing alone takes (the stats' millisecond draw times, summed over some 250 frames
//   of the level), with its average per drawn frame.
// - BM_GameInAWindow: the real program in a window on Xvfb, replaying a journal on the real
//   clock: processor time while the title waits and while a level waits for the player, and then
//   the resident and anonymous memory in the level. Goals: at most 2% of one core while a level
//   waits, at most 40 MiB anonymous memory. Skipped without Xvfb.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GameApp.h"
#include "app/JournalPlayer.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessBackend.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "saltmere-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();  // never fall back to the real folders
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

// The application with its milestones noted; it clicks the play link as soon as it is offered
// and closes once the title is up.
class TimedGame : public Saltmere::GameApp {
 public:
  explicit TimedGame(Clock::time_point start) : mStart(start) {}
  void Redraw() override {
    GameApp::Redraw();
    if (firstFrame < 0) firstFrame = MsSince(mStart);
  }
  void PlayLinkOffered() override {
    GameApp::PlayLinkOffered();
    playLink = MsSince(mStart);
    Platform::HeadlessBackend* headless = Platform::GetHeadlessBackend();
    for (auto type : {Platform::EventType::MOUSE_MOVE, Platform::EventType::MOUSE_DOWN,
                      Platform::EventType::MOUSE_UP}) {
      Platform::Event e;
      e.type = type;
      e.x = 320;
      e.y = 386;
      e.button = Platform::MOUSE_LEFT;
      headless->PushEvent(e);
    }
  }
  void PlayChosen() override {
    GameApp::PlayChosen();
    title = MsSince(mStart);
    mCloseRequested = true;
  }
  double firstFrame = -1, playLink = -1, title = -1;

 private:
  Clock::time_point mStart;
};

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

void BM_StartToTitle(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  ScratchFolder folder;
  setenv("SALTMERE_CONFIG_DIR", (folder.path + "/config").c_str(), 1);
  setenv("SALTMERE_USER_DIR", (folder.path + "/user").c_str(), 1);
  auto run = [] {
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    Platform::SetClockSource(nullptr);  // real time
    auto start = Clock::now();
    double cpu = ProcessCpuMs();
    TimedGame game(start);
    game.Init();
    game.Start();
    game.Shutdown();
    return std::array<double, 4>{game.firstFrame, game.playLink, game.title, ProcessCpuMs() - cpu};
  };
  if (warm) run();  // leaves the decoded sounds' cache behind
  for (auto _ : state) {
    auto [frame, link, title, cpu] = run();
    state.counters["first_frame_ms"] = frame;
    state.counters["play_link_ms"] = link;
    state.counters["title_ms"] = title;
    // Both threads' processor time to the title: on a busy machine the wall clock waits for
    // other programs too.
    state.counters["cpu_ms"] = cpu;
  }
}
BENCHMARK(BM_StartToTitle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The journal of the idle figures: the title from update 20 (the greeting is over by 300), a
// game on medium from 1000, the level waiting for the player from about 1300.
std::string IdleJournal(const std::string& titleShot, const std::string& levelShot) {
  std::ostringstream text;
  text << "saltmere-journal 1\nseed 5\ntime 1700000000\n"
       << "10 move 320 386\n10 down 320 386 1 1\n11 up 320 386 1\n";
  if (!titleShot.empty()) text << "300 shot " << titleShot << "\n";
  text << "990 move 405 306\n990 down 405 306 1 1\n991 up 405 306 1\n"
       << "1000 move 500 398\n1000 down 500 398 1 1\n1001 up 500 398 1\n";
  if (!levelShot.empty()) text << "1400 shot " << levelShot << "\n";
  text << "2200 end\n";
  return text.str();
}

// The game's own share, without a desktop to present to: the same session on the headless
// backend and the real clock, in this process.
class IdleGame : public Saltmere::GameApp {
 public:
  void UpdateFrame() override {
    GameApp::UpdateFrame();
    if (mUpdateNumber == 300 || mUpdateNumber == 1400) {
      mCpu = ProcessCpuMs();
      mStart = Clock::now();
      mDrawn = GetStats();
    } else if (mUpdateNumber == 800 || mUpdateNumber == 1900) {
      const double ms = MsSince(mStart);
      (mUpdateNumber == 800 ? titlePercent : levelPercent) = 100.0 * (ProcessCpuMs() - mCpu) / ms;
      // The widgets' drawing alone (in a level: the board's full sea every second update).
      const double drawMs = GetStats().drawTime - mDrawn.drawTime;
      (mUpdateNumber == 800 ? titleDrawPercent : levelDrawPercent) = 100.0 * drawMs / ms;
      if (mUpdateNumber == 1900) levelDrawUs = 1000.0 * drawMs / std::max(1, GetStats().drawCount - mDrawn.drawCount);
    }
  }
  double titlePercent = -1, levelPercent = -1;
  double titleDrawPercent = -1, levelDrawPercent = -1, levelDrawUs = -1;

 private:
  double mCpu = 0;
  Clock::time_point mStart;
  Zestral::AppStats mDrawn;
};

void BM_GameHeadless(benchmark::State& state) {
  ScratchFolder folder;
  setenv("SALTMERE_CONFIG_DIR", (folder.path + "/config").c_str(), 1);
  setenv("SALTMERE_USER_DIR", (folder.path + "/user").c_str(), 1);
  Saltmere::Journal journal;
  std::string error;
  if (!Saltmere::ParseJournal(IdleJournal("", ""), journal, error)) std::abort();
  for (auto _ : state) {
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    Platform::SetClockSource(nullptr);  // real time
    IdleGame game;
    game.ReplayJournal(std::make_unique<Saltmere::JournalPlayer>(journal));
    game.Init();
    game.Start();
    game.Shutdown();
    state.counters["title_cpu_percent"] = game.titlePercent;
    state.counters["level_cpu_percent"] = game.levelPercent;
    state.counters["title_draw_percent"] = game.titleDrawPercent;
    state.counters["level_draw_percent"] = game.levelDrawPercent;
    state.counters["level_draw_us_per_frame"] = game.levelDrawUs;
  }
}
BENCHMARK(BM_GameHeadless)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

bool OnPath(const std::string& program) {
  std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
  for (std::string dir; std::getline(path, dir, ':');)
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// User plus system processor seconds of a process.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks / sysconf(_SC_CLK_TCK);
}

// A "Name: N kB" line of /proc/PID/status, in MiB.
double StatusMiB(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024.0;
  return -1;
}

bool AwaitFile(const std::string& path, int seconds) {
  auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!fs::exists(path)) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

double CpuPercentOver(pid_t pid, int seconds) {
  double cpu = CpuSeconds(pid);
  auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 100.0 * (CpuSeconds(pid) - cpu) / (MsSince(start) / 1000.0);
}

void BM_GameInAWindow(benchmark::State& state) {
  if (!OnPath("Xvfb")) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  ScratchFolder folder;
  const std::string display = ":" + std::to_string(190 + getpid() % 50);
  pid_t server = Spawn({"Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}, {});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::string title = folder.path + "/title.png", level = folder.path + "/level.png";
  std::ofstream(folder.path + "/bench.journal") << IdleJournal(title, level);
  for (auto _ : state) {
    pid_t game = Spawn({SALTMERE_PATH, "--windowed", "--replay", folder.path + "/bench.journal"},
                       {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                        "SALTMERE_HEADLESS=0", "SALTMERE_CONFIG_DIR=" + folder.path + "/config",
                        "SALTMERE_USER_DIR=" + folder.path + "/user"});
    if (game > 0 && AwaitFile(title, 30)) {
      state.counters["title_cpu_percent"] = CpuPercentOver(game, 5);
      if (AwaitFile(level, 30)) {
        state.counters["level_cpu_percent"] = CpuPercentOver(game, 5);
        // After the idle seconds: the screenshot that told the level is up has been drawn over.
        state.counters["level_rss_mib"] = StatusMiB(game, "VmRSS");
        state.counters["level_anon_mib"] = StatusMiB(game, "RssAnon");
      }
    }
    if (game > 0) waitpid(game, nullptr, 0);
  }
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
}
BENCHMARK(BM_GameInAWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
