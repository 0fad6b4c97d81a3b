// The application knows its own program file, and only that file has its version.
#include <filesystem>

#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

using AppIdentity = AppTest;

TEST_F(AppIdentity, RecordsTheRunningProgramAsItsExecutable) {
  TestApp app;
  std::filesystem::path exe = app.mExecutablePath;
  EXPECT_TRUE(exe.is_absolute()) << exe;
  EXPECT_TRUE(std::filesystem::is_regular_file(exe)) << exe;
  EXPECT_EQ(exe.filename(), "app_tests");
}

TEST_F(AppIdentity, TheVersionBelongsToTheExecutableAlone) {
  TestApp app;
  EXPECT_FALSE(app.GetProductVersion(app.mExecutablePath).empty());
  EXPECT_EQ(app.GetProductVersion(""), "");
}

}  // namespace
}  // namespace Zestral::testing
