#pragma once
#include <string>

namespace Zestral {

class ZestralApp;

// The crash reporter for the life of the object: one, made in main before the application and
// gone after it. A crash then writes "crash.txt" in the user's folder, starts this program again
// with "--crash-report FILE" to show it, and ends the process with exit code 3. A full-screen
// application is taken off the screen on the way out.
class CrashReporter {
 public:
  CrashReporter();
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  static constexpr const char* kReportFile = "crash.txt";
};

// Gives the report the application's current statistics text, and the libraries in use; a
// crash then also takes the application's full-screen window off the screen. The application
// calls it once it is set up and then about once a second, and forgets itself as it goes.
void RecordCrashDetails(ZestralApp& app);
void ForgetCrashDetails(ZestralApp& app);

// "--crash-report FILE": shows the report in the crash window until "Exit" is pressed (and keeps
// it on the clipboard meanwhile); without a display it goes to standard error. Returns the
// program's exit code: 0, or 1 when the file cannot be read.
int ShowCrashReport(const std::string& reportPath);

}  // namespace Zestral
