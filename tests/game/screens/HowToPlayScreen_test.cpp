/*
 * Tests the how-to-play screen against a host that records each call it receives as a line in a
 * log. The host also serves the pirate head's fade state from plain fields. One test clicks the
 * two buttons along the bottom and checks the order of host calls. Another runs single updates
 * over a table of fade states, and the last compares the drawn screen with a saved image exactly.
 */
#include "game/screens/HowToPlayScreen.h"

#include <gtest/gtest.h>

#include "tests/framework/controls/ScreenshotMatch.h"
#include "tests/game/screens/EndScreensFixture.h"

namespace Saltmere::testing {
namespace {

// The fields start as a shown head, fully faded in, that is still fading in. The fade test
// overwrites them for each case.
class FakeHowToPlayHost : public HowToPlayHost {
 public:
  void SaveGameInProgress() override { log.push_back("save"); }
  void SetTutorialMode(bool on) override { log.push_back(on ? "tutorial on" : "tutorial off"); }
  void StartGame() override { log.push_back("start game"); }
  void CloseHowToPlay() override { log.push_back("close"); }
  bool HeadShown() const override { return shown; }
  void SetHeadShown(bool s) override { shown = s; }
  int HeadFadeTarget() const override { return target; }
  void SetHeadFadeTarget(int t) override { target = t; }
  double HeadAlpha() const override { return alpha; }

  std::vector<std::string> log;
  bool shown = true;
  int target = 1;
  double alpha = 1.0;
};

class HowToPlayTest : public EndScreensTest {
 public:
  HowToPlayScreen* Make() {
    // The screen sits 173 pixels from the window's left edge, so every click below adds 173 to a
    // position inside the screen.
    return Add(new HowToPlayScreen(&resources, &host), Zestral::Rect(173, 0, 467, 480));
  }
  FakeHowToPlayHost host;
};

TEST_F(HowToPlayTest, PlayTheTutorialSavesTheGameFirst) {
  Make();
  Click(173 + 40 + 90, 440 + 16);
  // The save must come before tutorial mode is turned on and the new game starts; the close button
  // makes only its one call.
  EXPECT_EQ(host.log, (std::vector<std::string>{"save", "tutorial on", "start game"}));
  host.log.clear();
  Click(173 + 241 + 90, 440 + 16);
  EXPECT_EQ(host.log, (std::vector<std::string>{"close"}));
}

TEST_F(HowToPlayTest, SettlesThePirateHeadsFade) {
  const struct {
    bool shown;
    int target;
    double alpha;
    bool shownAfter;
    int targetAfter;
  } cases[] = {
      {true, 1, 1.0, true, 0},     // faded in: hold
      {true, 1, 0.5, true, 1},     // still fading in
      {false, 1, 1.0, false, 1},   // not the shown head
      {true, -1, 0.0, false, 0},   // faded out: no longer shown
      {true, -1, 0.3, true, -1},   // still fading out
      {true, 0, 0.0, true, 0},     // holding
  };
  // Each case sets the host's state and then runs one update. A shown head at full alpha stops
  // fading in (target 0), and one at zero alpha while fading out is hidden and held. A head
  // mid-fade, holding or not shown is left as it is.
  HowToPlayScreen* screen = Make();
  for (const auto& c : cases) {
    host.shown = c.shown;
    host.target = c.target;
    host.alpha = c.alpha;
    // The flag is cleared before each update, so the check proves the update itself marked the
    // screen for redrawing.
    screen->mDirty = false;
    Updates(1);
    EXPECT_EQ(host.shown, c.shownAfter) << c.shown << " " << c.target << " " << c.alpha;
    EXPECT_EQ(host.target, c.targetAfter) << c.shown << " " << c.target << " " << c.alpha;
    EXPECT_TRUE(screen->mDirty) << "redrawn every update";
  }
}

TEST_F(HowToPlayTest, Screenshot) {
  Make();
  Zestral::testing::ExpectScreenLooksLike(
      *app, std::string(SALTMERE_TEST_DIR) + "/expected/how_to_play.png",
      Zestral::Rect(173, 0, 467, 480), Zestral::testing::Match::EXACT);
}

}  // namespace
}  // namespace Saltmere::testing
