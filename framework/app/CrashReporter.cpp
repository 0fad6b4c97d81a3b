#include "framework/app/CrashReporter.h"

#include <cstdio>
#include <vector>

#include "framework/app/CrashWindow.h"
#include "framework/app/ZestralApp.h"
#include "platform/Backend.h"
#include "platform/CrashHandler.h"
#include "platform/Files.h"

namespace Zestral {

namespace {

// In the crashed process, after the report is safe: a full-screen picture would hide the crash
// window, so it goes first. Windowed, ending the process closes the window soon enough.
void HideFullScreenWindow() {
  if (gZestralApp && !gZestralApp->mIsWindowed) gZestralApp->HideWindow();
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
  Platform::SetCrashReportSection(Platform::CrashSection::LIBRARIES,
                                  Platform::GetBackend().LibraryVersions());
  Platform::SetCrashReportSection(Platform::CrashSection::STATISTICS, app.GetStatsText());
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
