// The page the game writes, opened in a real browser (headless Chromium): the page's own script
// must decode the recorded game and show it, show the name as text and put it into the form
// unchanged, and no name may run a script of its own. A probe script appended to a copy of the
// page reads the DOM after the page's script ran. Skipped when Chromium is not installed.
//
// Set SALTMERE_PAGE_SCREENSHOT=/some/file.png to keep a screenshot of the page to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/screens/ScoreUploadPage.h"
#include "platform/Files.h"
#include "platform/Latin1.h"
#include "tests/game/screens/PlayedGame.h"
#include "tests/platform/TempDir.h"

namespace Saltmere {
namespace {

namespace fs = std::filesystem;

// Quotes, markup, a script, an attribute breaker, a character reference and a Latin-1 letter.
const std::string HOSTILE_NAME =
    "Ann \"Red\" O'Hara <script>window.pwned = 1</script>\"><img src=x onerror=\"window.pwned = "
    "2\">"
    " &amp; Ren\xe9"
    "e";

// Each probed value percent-encoded on a line of its own, so the dump stays plain ASCII.
const char* const PROBE = R"(<script>
(() => {
  const rows = (id) => [...document.querySelectorAll(id + " tr")]
      .map((r) => r.cells[0].textContent + ": " + r.cells[1].textContent).join("|");
  const problem = document.getElementById("problem");
  const probe = {
    captain: document.getElementById("captain").textContent,
    name: document.getElementById("name").value,
    problem: problem.hidden ? "" : problem.textContent,
    summary: rows("#summary"),
    pwned: String(window.pwned),
    images: String(document.images.length),
    scripts: String(document.scripts.length),
  };
  const pre = document.createElement("pre");
  pre.id = "probe";
  pre.textContent =
      Object.entries(probe).map(([k, v]) => k + "=" + encodeURIComponent(v)).join("\n");
  document.body.appendChild(pre);
})();
</script>
)";

std::string Chromium() {
  for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (fs::exists(path)) return path;
  return "";
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::map<std::string, std::string> ReadProbe(const std::string& dom) {
  std::map<std::string, std::string> values;
  const size_t start = dom.find("<pre id=\"probe\">");
  if (start == std::string::npos) return values;
  const size_t end = dom.find("</pre>", start);
  std::istringstream lines(dom.substr(start + 16, end - start - 16));
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = PercentDecode(line.substr(eq + 1));
  }
  return values;
}

class ScorePageInBrowser : public ::testing::Test {
 public:
  void SetUp() override {
    browser = Chromium();
    if (browser.empty()) GTEST_SKIP() << "chromium is not installed";
  }
  std::string BrowserCommand(const std::string& profile) const {
    return "timeout 90 " + browser +
           " --headless --no-sandbox --disable-gpu --disable-background-networking"
           " --disable-component-update --disable-sync --no-first-run --hide-scrollbars"
           " --user-data-dir=" +
           profile;
  }
  std::string browser;
  TempDir dir;
};

TEST_F(ScorePageInBrowser, ShowsTheRecordedGameAndTheNameAsText) {
  const testing::PlayedGame game = testing::PlayAGame(7);
  ASSERT_TRUE(game.over) << "the game did not end";
  // The shipped template, from the user's folder where the game looks first.
  fs::copy_file(std::string(SALTMERE_SOURCE_DIR) + "/gamedata/" + SCORE_TEMPLATE_FILE,
                Platform::ResolveWrite(SCORE_TEMPLATE_FILE));
  const ScorePageResult page = WriteScoreUploadPage(HOSTILE_NAME, game.recording, 3);
  ASSERT_EQ(page.error, "");

  // The probe goes into a copy, so the game's page itself is what the browser shows first.
  const std::string probed = dir.Path() + "/probed.html";
  {
    std::ifstream in(page.path, std::ios::binary);
    std::ofstream out(probed, std::ios::binary);
    out << in.rdbuf() << PROBE;
  }
  const std::string profile = dir.Path() + "/profile";
  const std::string dom =
      Output(BrowserCommand(profile) + " --dump-dom file://" + probed + " 2>/dev/null");
  const auto probe = ReadProbe(dom);
  ASSERT_FALSE(probe.empty()) << "no probe in the browser's DOM:\n" << dom.substr(0, 2000);

  std::string expectedName = HOSTILE_NAME;
  for (char& c : expectedName)
    if (c == '"') c = '\'';
  expectedName = Platform::Latin1ToUtf8(expectedName);  // the page is windows-1252
  EXPECT_EQ(probe.at("name"), expectedName) << "the form's name";
  EXPECT_EQ(probe.at("captain"), expectedName) << "the name shown";
  EXPECT_EQ(probe.at("pwned"), "undefined") << "a script of the name ran";
  EXPECT_EQ(probe.at("images"), "0") << "the name became markup";
  EXPECT_EQ(probe.at("scripts"), "2") << "the page's script and the probe only";
  EXPECT_EQ(probe.at("problem"), "");
  const std::string& summary = probe.at("summary");
  EXPECT_NE(summary.find("Difficulty: Easy"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Level reached: " + std::to_string(game.level)), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Score: " + std::to_string(game.score)), std::string::npos) << summary;
  EXPECT_NE(summary.find("Ships sunk: " + std::to_string(game.sunk)), std::string::npos) << summary;

  const std::string shot = dir.Path() + "/page.png";
  Output(BrowserCommand(profile + "2") + " --window-size=800,1000 --screenshot=" + shot +
         " file://" + page.path + " >/dev/null 2>&1");
  ASSERT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << "no screenshot";
  if (const char* keep = std::getenv("SALTMERE_PAGE_SCREENSHOT"))
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace Saltmere
