#pragma once
#include <string>

// What happens when the program dies: on a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGTRAP, SIGABRT) or a C++ exception that nothing catches, a plain-text report is written to a
// file, `<program> --crash-report FILE` is started to show it, and the process ends with
// CRASH_EXIT_CODE. The crashed process does only async-signal-safe work: whatever the report
// needs that cannot be gathered then (the system, the program's symbols, the libraries in use,
// the application's statistics) is prepared beforehand into memory the handler only reads.
// SIGINT and SIGTERM are no crashes and are left alone.
namespace Platform {

constexpr int CRASH_EXIT_CODE = 3;

struct CrashHandlerConfig {
  std::string reportPath;   // written on a crash, replacing an older report
  std::string programPath;  // started with "--crash-report reportPath"; "" starts nothing and
                            // puts the report on standard error instead
};

// Installs the handlers for this process; the calling thread gets its signal stack. False when
// one is installed already.
bool InstallCrashHandler(const CrashHandlerConfig& config);
// Puts back what was there before.
void UninstallCrashHandler();

// Gives the calling thread a signal stack of its own, so that an overflow of its stack can still
// be reported. Every thread that runs game code calls it once; the stack goes with the thread.
void PrepareThreadForCrashes();

enum class CrashSection {
  LIBRARIES,   // the libraries' versions and drivers, set once they are started
  STATISTICS,  // the application's statistics, kept current while it runs
};
// Replaces a part of the report. The text is copied into memory set aside for it (a very long
// text is cut); CR LF line ends become LF. Safe to call before installing.
void SetCrashReportSection(CrashSection section, const std::string& text);

// Called in the crashed process after the report is on disk and its viewer started, with a
// short deadline after which the process ends anyway: for work that is worth trying but not
// async-signal-safe (taking a full-screen window off the screen).
void SetCrashCleanupHook(void (*hook)());

}  // namespace Platform
