#include "platform/CrashHandler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "platform/CrashReport.h"
#include "platform/FixedText.h"
#include "platform/ProgramSymbols.h"

extern char** environ;

namespace Platform {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};
constexpr int SIGNAL_COUNT = sizeof kFatalSignals / sizeof kFatalSignals[0];
constexpr size_t SIGNAL_STACK_SIZE = 256 * 1024;  // the stack walk needs more than SIGSTKSZ
constexpr size_t SECTION_SIZE = 8 * 1024;
constexpr unsigned REPORT_DEADLINE_SECONDS = 10;
constexpr unsigned CLEANUP_DEADLINE_SECONDS = 2;

// Everything the handler reads, made at install time.
struct CrashState {
  std::string reportPath;
  std::string tempPath;
  std::string programPath;
  char* viewerArgs[4] = {};
  posix_spawnattr_t viewerAttributes;  // a clean signal state for the viewer
  char systemText[1024] = {};
  size_t systemLength = 0;
  ProgramSymbols symbols;
  struct sigaction previous[SIGNAL_COUNT] = {};
  std::terminate_handler previousTerminate = nullptr;
};

CrashState* gState = nullptr;
std::atomic<long> gCrashingThread{0};
std::atomic<void (*)()> gCleanupHook{nullptr};
char gDescription[512];  // an escaped exception, named by the terminate handler
char gReport[128 * 1024];

// A section is written into the buffer not being read, then switched in; the handler reads the
// current one. Writers stop once a crash is being reported.
struct Section {
  char text[2][SECTION_SIZE];
  size_t length[2] = {0, 0};
  std::atomic<int> current{0};
};
Section gSections[2];

struct ThreadSignalStack {
  void* memory = nullptr;
  ~ThreadSignalStack() {
    if (!memory) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    munmap(memory, SIGNAL_STACK_SIZE);
  }
};
thread_local ThreadSignalStack tSignalStack;

long CurrentThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<size_t>(n);
  }
}

void AppendSection(FixedText& out, CrashSection which) {
  const Section& s = gSections[static_cast<int>(which)];
  const int current = s.current.load(std::memory_order_acquire);
  out.Add(s.text[current], s.length[current]);
}

// Written beside the old report and renamed over it, so a reader never sees half of one.
bool SaveReport(const FixedText& report) {
  int fd = open(gState->tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  WriteAll(fd, report.Data(), report.Length());
  WriteAll(fd, "\n", 1);
  close(fd);
  return rename(gState->tempPath.c_str(), gState->reportPath.c_str()) == 0;
}

bool StartViewer() {
  if (gState->programPath.empty()) return false;
  pid_t pid;
  return posix_spawn(&pid, gState->viewerArgs[0], nullptr, &gState->viewerAttributes,
                     gState->viewerArgs, environ) == 0;
}

[[noreturn]] void EndProcess(int) { _exit(CRASH_EXIT_CODE); }

// A handler stuck on a lock the crashed code held still ends the process.
void ArmDeadline(unsigned seconds) {
  struct sigaction action {};
  action.sa_handler = &EndProcess;
  sigaction(SIGALRM, &action, nullptr);
  alarm(seconds);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  const long thread = CurrentThreadId();
  long none = 0;
  if (!gCrashingThread.compare_exchange_strong(none, thread)) {
    if (none == thread) _exit(CRASH_EXIT_CODE);  // a fault while reporting: stop at once
    for (;;) pause();  // another thread is reporting and will end the process
  }
  ArmDeadline(REPORT_DEADLINE_SECONDS);
  CrashFacts facts;
  facts.signal = signal;
  facts.signalCode = info ? info->si_code : 0;
  facts.faultAddress = info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
  facts.context = context;
  facts.thread = thread;
  facts.description = gDescription;
  facts.symbols = &gState->symbols;
  FixedText report(gReport, sizeof gReport);
  WriteCrashHead(report, facts);
  report.Add(gState->systemText, gState->systemLength);
  AppendSection(report, CrashSection::LIBRARIES);
  AppendSection(report, CrashSection::STATISTICS);
  const bool saved = SaveReport(report);
  if (!StartViewer() || !saved) WriteAll(STDERR_FILENO, report.Data(), report.Length());
  if (void (*hook)() = gCleanupHook.load()) {
    ArmDeadline(CLEANUP_DEADLINE_SECONDS);
    hook();
  }
  _exit(CRASH_EXIT_CODE);
}

// Names the exception for the report, then takes the abort path like any other crash.
void OnTerminate() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) {
    std::snprintf(gDescription, sizeof gDescription, "std::terminate without an exception");
    std::abort();
  }
  int status = 0;
  char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  const char* what = nullptr;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::snprintf(gDescription, sizeof gDescription, "uncaught C++ exception %s%s%s%s",
                status == 0 && name ? name : type->name(), what ? " \"" : "", what ? what : "",
                what ? "\"" : "");
  std::abort();
}

// The viewer starts with no signal blocked and the fatal ones at their defaults, whatever the
// crashed thread had.
void PrepareViewerAttributes(posix_spawnattr_t& attributes) {
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : kFatalSignals) sigaddset(&defaults, signal);
  sigaddset(&defaults, SIGALRM);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

void FillSystemText(CrashState& state) {
  FixedText text(state.systemText, sizeof state.systemText - 1);
  AppendSystemLines(text);
  state.systemLength = text.Length();
}

}  // namespace

bool InstallCrashHandler(const CrashHandlerConfig& config) {
  if (gState) return false;
  auto* state = new CrashState;
  state->reportPath = config.reportPath;
  // Made now: the handler may not allocate. Two crashing games never share it.
  state->tempPath = config.reportPath + ".tmp." + std::to_string(getpid());
  state->programPath = config.programPath;
  state->viewerArgs[0] = state->programPath.data();
  state->viewerArgs[1] = const_cast<char*>("--crash-report");
  state->viewerArgs[2] = state->reportPath.data();
  PrepareViewerAttributes(state->viewerAttributes);
  FillSystemText(*state);
  state->symbols.Load();
  // The unwinder's library is loaded on its first use, which allocates: not in a handler.
  void* warmUp[2];
  backtrace(warmUp, 2);
  gDescription[0] = 0;
  gCrashingThread = 0;
  gState = state;
  PrepareThreadForCrashes();
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  // SA_NODEFER lets a fault inside the handler reach it again, so it can end the process
  // instead of the kernel killing it without the exit code.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < SIGNAL_COUNT; ++i) sigaction(kFatalSignals[i], &action, &state->previous[i]);
  state->previousTerminate = std::set_terminate(&OnTerminate);
  return true;
}

void UninstallCrashHandler() {
  if (!gState) return;
  for (int i = 0; i < SIGNAL_COUNT; ++i) sigaction(kFatalSignals[i], &gState->previous[i], nullptr);
  std::set_terminate(gState->previousTerminate);
  posix_spawnattr_destroy(&gState->viewerAttributes);
  delete gState;
  gState = nullptr;
}

void PrepareThreadForCrashes() {
  if (tSignalStack.memory) return;
  void* memory = mmap(nullptr, SIGNAL_STACK_SIZE, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;
  stack_t stack{};
  stack.ss_sp = memory;
  stack.ss_size = SIGNAL_STACK_SIZE;
  if (sigaltstack(&stack, nullptr) != 0) {
    munmap(memory, SIGNAL_STACK_SIZE);
    return;
  }
  tSignalStack.memory = memory;
}

void SetCrashReportSection(CrashSection which, const std::string& text) {
  if (gCrashingThread.load() != 0) return;
  Section& s = gSections[static_cast<int>(which)];
  const int next = 1 - s.current.load(std::memory_order_relaxed);
  size_t n = 0;
  for (size_t i = 0; i < text.size() && n + 1 < SECTION_SIZE; ++i)
    if (text[i] != '\r') s.text[next][n++] = text[i];
  if (n > 0 && s.text[next][n - 1] != '\n') s.text[next][n++] = '\n';
  s.length[next] = n;
  s.current.store(next, std::memory_order_release);
}

void SetCrashCleanupHook(void (*hook)()) { gCleanupHook = hook; }

}  // namespace Platform
