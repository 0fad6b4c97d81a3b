// The crash reporter end to end, through a small program that crashes on purpose. Headless, so
// the fresh process that would show the window puts the report on standard error instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/TempDir.h"
#include "tests/tools/sampler/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class CrashReport : public ::testing::Test {
 protected:
  std::map<std::string, std::string> Env() {
    return {{"SALTMERE_HEADLESS", "1"},
            {"SALTMERE_USER_DIR", dir + "/user"},
            {"SALTMERE_CONFIG_DIR", dir + "/config"}};
  }
  // Runs the probe to its end; the exit code, -1 when it did not exit normally.
  int Run(const std::vector<std::string>& args, std::string* output = nullptr) {
    // Through a shell only to fold standard error into the captured output.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", CRASH_PROBE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess probe(argv, Env(), true);
    int code = -1;
    EXPECT_TRUE(probe.Started());
    EXPECT_TRUE(probe.Wait(60000, &code)) << "the probe did not end";
    if (output) *output = probe.Output();
    return code;
  }
  std::string Report() { return ReadText(dir + "/user/crash.txt"); }

  TempDir scratch;
  const std::string dir = scratch.Path();
};

struct Kind {
  const char* option;
  const char* kind;
  const char* firstLine;  // how the report begins
  const char* module;     // where the crash happened
  const char* function;   // a frame the stack trace must name
};

constexpr const char* PROBE = "saltmere-crash-probe";
constexpr const char* LIBC = "libc.so.6";  // abort() raises the signal there

const Kind kKinds[] = {
    {"--crash-test", "segv", "Exception: Access Violation (code 0xc0000005) at address ", PROBE,
     "CrashBySegv()"},
    {"--crash-test", "fpe", "Exception: Integer Divide by Zero (code 0xc0000094) at address ",
     PROBE, "CrashByDivision()"},
    {"--crash-test", "abort", "Unknown exception: SIGABRT, abort() (code 0x6) at address ", LIBC,
     "CrashByAbort()"},
    {"--crash-test", "throw",
     "Unknown exception: uncaught C++ exception std::runtime_error \"crash test\" (code 0x6) at "
     "address ",
     LIBC, "CrashByThrow()"},
    {"--crash-test", "stack", "Exception: Stack Overflow (code 0xc00000fd) at address ", PROBE,
     "CrashByRecursion(int)"},
    // The loading thread has a signal stack of its own.
    {"--crash-loading", "stack", "Exception: Stack Overflow (code 0xc00000fd) at address ", PROBE,
     "CrashByRecursion(int)"},
    {"--crash-loading", "segv", "Exception: Access Violation (code 0xc0000005) at address ", PROBE,
     "CrashBySegv()"},
};

TEST_F(CrashReport, EachKindEndsWithCodeThreeAndAFullReport) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(std::string(k.option) + " " + k.kind);
    fs::remove(dir + "/user/crash.txt");
    ASSERT_EQ(Run({k.option, k.kind}), 3);
    const std::string report = Report();
    ASSERT_FALSE(report.empty()) << "no crash.txt";
    EXPECT_EQ(report.rfind(k.firstLine, 0), 0u) << report.substr(0, 200);
    // Addresses at their full width.
    EXPECT_NE(report.find(" at address 0000"), std::string::npos);
    EXPECT_NE(report.find("\nModule: " + std::string(k.module) + "\nOffset: 0000"), std::string::npos)
        << report;
    EXPECT_NE(report.find(k.function), std::string::npos) << report;
    // A shared library's frames are named from its exported symbols.
    if (k.module == LIBC) {
      EXPECT_NE(report.find(" abort+0x"), std::string::npos) << report;
    }
    for (const char* part : {"\nRIP:", "\nLinux Ver: ", "\nDistribution: ", "\nSDL Ver: ",
                             "\nProduct: Crash Probe\n", "\nVersion: ", "\nTime Loaded: "})
      EXPECT_NE(report.find(part), std::string::npos) << part << " missing from\n" << report;
    EXPECT_EQ(report.find('\r'), std::string::npos);
  }
}

TEST_F(CrashReport, ASecondCrashReplacesTheFirstReport) {
  ASSERT_EQ(Run({"--crash-test", "segv"}), 3);
  ASSERT_NE(Report().find("Access Violation"), std::string::npos);
  ASSERT_EQ(Run({"--crash-test", "fpe"}), 3);
  const std::string report = Report();
  EXPECT_EQ(report.rfind("Exception: Integer Divide by Zero", 0), 0u);
  EXPECT_EQ(report.find("Access Violation"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(dir + "/user"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The work after the report (hiding a full-screen window) is not signal-safe: a fault in it, or
// a lock it never gets, must still end the process with the crash's code and the report kept.
TEST_F(CrashReport, AFaultOrAHangAfterTheReportStillEndsWithCodeThree) {
  for (const char* cleanup : {"fault", "hang"}) {
    SCOPED_TRACE(cleanup);
    fs::remove(dir + "/user/crash.txt");
    EXPECT_EQ(Run({"--crash-test", "fpe", "--cleanup", cleanup}), 3);
    EXPECT_EQ(Report().rfind("Exception: Integer Divide by Zero", 0), 0u);
  }
}

TEST_F(CrashReport, WithoutADisplayTheReportGoesToStandardError) {
  fs::create_directories(dir + "/user");
  const std::string file = dir + "/user/crash.txt";
  std::ofstream(file) << "Exception: Access Violation (code 0xc0000005) at address X\nMore\n";
  std::string output;
  EXPECT_EQ(Run({"--crash-report", file}, &output), 0);
  EXPECT_NE(output.find("Exception: Access Violation (code 0xc0000005) at address X\nMore\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(Run({"--crash-report", dir + "/missing.txt"}, &output), 1);
}

TEST_F(CrashReport, WithoutACrashTheProgramEndsNormallyAndLeavesNoReport) {
  EXPECT_EQ(Run({}), 0);
  EXPECT_FALSE(fs::exists(dir + "/user/crash.txt"));
  EXPECT_EQ(Run({"--crash-test", "nonsense"}), 2);
}

}  // namespace
