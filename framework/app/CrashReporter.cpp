#include "framework/app/CrashReporter.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "framework/app/CrashWindow.h"
#include "framework/app/ZestralApp.h"
#include "platform/Backend.h"
#include "platform/CrashHandler.h"
#include "platform/Files.h"

namespace Zestral {

namespace {

// The application whose details the report carries, while it exists.
std::atomic<ZestralApp*> gRecordedApp{nullptr};

// In the crashed process, after the report is safe: a full-screen picture would hide the crash
// window, so it goes first. Windowed, ending the process closes the window soon enough.
void HideFullScreenWindow() {
  ZestralApp* app = gRecordedApp.load();
  if (app && !app->mIsWindowed) app->HideWindow();
}

}  // namespace

CrashReporter::CrashReporter() {
  Platform::InstallCrashHandler({Platform::ResolveWrite(kReportFile), Platform::ExecutablePath()});
  Platform::SetCrashCleanupHook(&HideFullScreenWindow);
}

CrashReporter::~CrashReporter() {
  Platform::SetCrashCleanupHook(nullptr);
  Platform::UninstallCrashHandler();
}

void RecordCrashDetails(ZestralApp& app) {
  gRecordedApp = &app;
  Platform::SetCrashReportSection(Platform::CrashSection::LIBRARIES,
                                  Platform::GetBackend().LibraryVersions());
  Platform::SetCrashReportSection(Platform::CrashSection::STATISTICS, app.GetStatsText());
}

void ForgetCrashDetails(ZestralApp& app) {
  ZestralApp* expected = &app;
  gRecordedApp.compare_exchange_strong(expected, nullptr);
}

int ShowCrashReport(const std::string& reportPath) {
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(reportPath, bytes)) {
    std::fprintf(stderr, "Cannot read the crash report %s\n", reportPath.c_str());
    return 1;
  }
  const std::string report(bytes.begin(), bytes.end());
  if (!Platform::GetBackend().HasDisplay() || !RunCrashWindow(report))
    std::fputs(report.c_str(), stderr);
  return 0;
}

}  // namespace Zestral
