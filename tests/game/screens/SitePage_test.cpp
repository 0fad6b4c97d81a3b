// The page about the game that the options dialog opens ships with the game and stands alone:
// no scripts, nothing fetched from outside, and every link it has reaches a file that ships too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace Saltmere::testing {
namespace {

const std::filesystem::path kSite = std::filesystem::path(SALTMERE_SOURCE_DIR) / "gamedata/site";

std::string ReadPage() {
  std::ifstream in(kSite / "index.html");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SitePage, StandsAloneAndItsLinksReachShippedFiles) {
  const std::string page = ReadPage();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("://"), std::string::npos) << "no outside addresses";
  const std::regex reference(R"re((?:href|src)\s*=\s*"([^"#]+)")re");
  int links = 0;
  for (std::sregex_iterator it(page.begin(), page.end(), reference), end; it != end; ++it) {
    ++links;
    EXPECT_TRUE(std::filesystem::is_regular_file(kSite / (*it)[1].str())) << (*it)[1];
  }
  EXPECT_GE(links, 3) << "each font's licence";
}

TEST(SitePage, NamesEveryFontLicenceThatShips) {
  const std::string page = ReadPage();
  for (const auto& entry : std::filesystem::directory_iterator(kSite / "../licences"))
    EXPECT_NE(page.find("../licences/" + entry.path().filename().string()), std::string::npos)
        << entry.path().filename();
}

}  // namespace
}  // namespace Saltmere::testing
