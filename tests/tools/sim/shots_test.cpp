// The board as the game draws it, through the simulator's `shot`: each script in shots/ writes
// its pictures, which must match those kept in shots/expected/. When a look changes on purpose,
// write the pictures again with
//   SALTMERE_WRITE_SCREENSHOTS=1 ctest -R BoardShots
// and look at every one before committing. A picture that differs is kept, with a picture of
// the difference (differing pixels red over a dimmed copy of the expected one), under
// screenshot-diffs/ in the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/PngFile.h"
#include "tools/sim/SimScript.h"

namespace Saltmere {
namespace {

namespace fs = std::filesystem;

constexpr int TOLERANCE = 2;  // per channel: room for the vector and scalar blend rows

struct Picture {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
};

int Distance(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8)
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return largest;
}

std::vector<uint32_t> DifferencePicture(const Picture& expected, const Picture& actual) {
  std::vector<uint32_t> out(actual.pixels.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const uint32_t e = expected.pixels[i];
    const uint32_t grey = (((e & 0xFF) + ((e >> 8) & 0xFF) + ((e >> 16) & 0xFF)) / 3) / 3;
    out[i] = Distance(e, actual.pixels[i]) > TOLERANCE ? 0xFF0000FFu
                                                        : 0xFF000000u | grey * 0x010101u;
  }
  return out;
}

// The script with every `shot NAME` writing into `folder`; the names in order.
std::string Redirected(const std::string& text, const fs::path& folder,
                       std::vector<std::string>& names) {
  std::istringstream lines(text);
  std::ostringstream out;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("shot ", 0) == 0) {
      names.push_back(line.substr(5));
      line = "shot " + (folder / names.back()).string();
    }
    out << line << "\n";
  }
  return out.str();
}

class BoardShots : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    mScratch = fs::temp_directory_path() / ("saltmere-shots-" + fs::path(GetParam()).stem().string());
    fs::remove_all(mScratch);
    fs::create_directories(mScratch);
    setenv("SALTMERE_USER_DIR", mScratch.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(mScratch); }

  void Compare(const std::string& name) {
    const fs::path expectedPath = fs::path(SALTMERE_TEST_DIR) / "shots" / "expected" / name;
    Picture actual, expected;
    ASSERT_TRUE(Platform::ReadPng((mScratch / name).string(), actual.pixels, actual.width,
                                  actual.height))
        << name << " was not drawn";
    if (std::getenv("SALTMERE_WRITE_SCREENSHOTS")) {
      fs::create_directories(expectedPath.parent_path());
      fs::copy_file(mScratch / name, expectedPath, fs::copy_options::overwrite_existing);
      return;
    }
    ASSERT_TRUE(Platform::ReadPng(expectedPath.string(), expected.pixels, expected.width,
                                  expected.height))
        << "missing " << expectedPath;
    ASSERT_EQ(actual.width, expected.width) << name;
    ASSERT_EQ(actual.height, expected.height) << name;
    int differing = 0;
    for (size_t i = 0; i < actual.pixels.size(); ++i)
      differing += Distance(actual.pixels[i], expected.pixels[i]) > TOLERANCE;
    if (differing == 0) return;
    const fs::path diffs = fs::current_path() / "screenshot-diffs";
    fs::create_directories(diffs);
    const std::string stem = fs::path(name).stem().string();
    fs::copy_file(mScratch / name, diffs / (stem + ".actual.png"),
                  fs::copy_options::overwrite_existing);
    EXPECT_TRUE(Platform::WritePng((diffs / (stem + ".diff.png")).string(),
                                   DifferencePicture(expected, actual), actual.width,
                                   actual.height));
    ADD_FAILURE() << name << ": " << differing << " pixels differ; see "
                  << (diffs / (stem + ".diff.png")).string();
  }

  fs::path mScratch;
};

TEST_P(BoardShots, LookAsExpected) {
  std::ifstream file(GetParam());
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> names;
  std::istringstream in(Redirected(text.str(), mScratch, names));
  std::ostringstream out, err;
  ASSERT_EQ(SimScript(out, err).Run(in), 0) << err.str();
  ASSERT_FALSE(names.empty()) << "the script takes no shot";
  for (const std::string& name : names) Compare(name);
}

std::vector<std::string> Scripts() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(fs::path(SALTMERE_TEST_DIR) / "shots"))
    if (entry.path().extension() == ".sim") out.push_back(entry.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Scripts, BoardShots, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return fs::path(info.param).stem().string();
                         });

}  // namespace
}  // namespace Saltmere
