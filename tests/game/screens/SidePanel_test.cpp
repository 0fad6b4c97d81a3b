/*
 * Tests for SidePanel. They cover how fast the shown score counts toward the host's score, keeping
 * the score with no board, pupils moving toward the pointer one pixel an update, and pointer
 * forwarding from a game dialog. They also cover the newest life blinking and the life tray
 * holding many lives. Board fills the host's PanelFigures, which the panel reads on each update.
 * DrawnPixel draws the panel alone into a memory image to read back single pixels.
 */
#include "game/screens/SidePanel.h"

#include "framework/graphics/Graphics.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class SidePanelTest : public ScreensTest {
 public:
  // Member initializers run after ScreensTest's constructor, so the art and host already exist
  // here.
  SidePanel* panel = Add(new SidePanel(art.get(), &host), {0, 0, 173, 480});

  void Board(int score, int lives = 3, bool blinking = false) {
    host.figures.hasBoard = true;
    host.figures.score = score;
    host.figures.lives = lives;
    host.figures.lifeBlinking = blinking;
    host.figures.level = 1;
  }
  // The panel drawn alone, read at one pixel.
  uint32_t DrawnPixel(int x, int y) {
    Zestral::MemoryImage image;
    image.Create(panel->mWidth, panel->mHeight);
    Zestral::Graphics g(&image);
    panel->Draw(&g);
    // Pixels are stored row by row, so (x, y) is at y * width + x.
    return image.GetBits()[y * image.GetWidth() + x];
  }
};

struct CountCase {
  int shown, score, updates, expected;
  const char* why;
};

TEST_F(SidePanelTest, CountsTheScoreUpFasterTheFurtherBehind) {
  // Worked: 2000 behind is three steps of 10, giving 30 after one update. From 1490 to 2990 is
  // exactly 1500 behind, so three steps give 1520. For 15 behind, steps come on even updates only
  // and the second step stops at 15, not 20.
  const CountCase cases[] = {
      {0, 2000, 1, 30, "1500 or more behind: three steps an update"},
      {0, 1200, 1, 20, "1000 or more: two"},
      {0, 600, 1, 10, "500 or more: one"},
      {0, 100, 1, 0, "less: one step on even updates only"},
      {0, 100, 2, 10, "the second update is even"},
      {0, 100, 20, 100, "reaches it"},
      {0, 15, 4, 15, "a halved bonus ending in 5 is caught up exactly"},
      {500, 0, 1, 0, "a new game's lower score is shown at once"},
      {1490, 2990, 1, 1520, "exactly 1500 behind"},
  };
  for (const CountCase& c : cases) {
    // A fresh panel for each case, so one case's shown score does not carry into the next. Earlier
    // panels stay added and keep updating.
    SidePanel* fresh = Add(new SidePanel(art.get(), &host), {0, 0, 173, 480});
    fresh->ResetScore(c.shown);
    Board(c.score);
    Updates(c.updates);
    EXPECT_EQ(fresh->mShownScore, c.expected) << c.why;
  }
}

TEST_F(SidePanelTest, KeepsItsScoreWithoutABoard) {
  panel->ResetScore(740);
  host.figures = PanelFigures{};
  Updates(10);
  EXPECT_EQ(panel->mShownScore, 740);
}

TEST_F(SidePanelTest, PupilsFollowThePointerAPixelAnUpdate) {
  Move(100, 200);  // over the panel
  EXPECT_EQ(host.cursorKind, 0);
  // Called directly with the bottom-right screen pixel, the largest pointer position.
  panel->PointerMoved(639, 479);
  Updates(1);
  // Worked: 21 + 639 * 12 / 640 = 32 and 51 + int(479 / 480 * 14) = 64. After one update the
  // pupils have moved one pixel from 21, 51.
  EXPECT_EQ(panel->mPupilTargetX, 21 + 639 * 12 / 640);
  EXPECT_EQ(panel->mPupilTargetY, 51 + static_cast<int>(479.0 / 480 * 14));
  EXPECT_EQ(panel->mPupilX, 22);
  EXPECT_EQ(panel->mPupilY, 52);
  // Twenty updates cover the 11 and 13 pixels still to go.
  Updates(20);
  EXPECT_EQ(panel->mPupilX, panel->mPupilTargetX);
  EXPECT_EQ(panel->mPupilY, panel->mPupilTargetY);
  panel->PointerMoved(0, 0);
  Updates(20);
  // The pointer at 0, 0 brings the pupils back to the least target, 21, 51.
  EXPECT_EQ(panel->mPupilX, 21);
  EXPECT_EQ(panel->mPupilY, 51);
}

TEST_F(SidePanelTest, GameDialogsPassThePointerOnInScreenX) {
  // The dialog's left edge is at 220, so the local x of 30 reaches the panel as 250. y is expected
  // unchanged, and the cursor kind is set back to 0.
  GameDialog dialog(art.get(), DIALOG_WARNING, false, "Ahoy", "", "OK", Zestral::BUTTONS_FOOTER);
  dialog.Resize(220, 70, 370, 200);
  dialog.mPointerFollower = panel;
  host.cursorKind = 2;
  dialog.MouseMove(30, 40);
  EXPECT_EQ(panel->mLastMouseX, 250);
  EXPECT_EQ(panel->mLastMouseY, 40);
  EXPECT_EQ(host.cursorKind, 0);
}

TEST_F(SidePanelTest, TheNewestLifeBlinksWhileTheExtraLifeTimerRuns) {
  // The middle of the third icon of the tray.
  const int x = 24 + 2 * 28 + 13, y = 116 + 12;
  Board(0, 3, false);
  Updates(1);
  const uint32_t shown = DrawnPixel(x, y);
  Board(0, 2, false);
  Updates(1);
  const uint32_t hidden = DrawnPixel(x, y);
  // The two pixels must differ, or the blink checks below would pass whatever is drawn.
  ASSERT_NE(shown, hidden);

  Board(0, 3, true);
  std::vector<bool> seen;
  // 32 updates must show the newest life both shown and hidden, and the drawn pixel must follow
  // NewestLifeShown each time.
  for (int i = 0; i < 32; ++i) {
    Updates(1);
    seen.push_back(panel->NewestLifeShown());
    EXPECT_EQ(DrawnPixel(x, y), panel->NewestLifeShown() ? shown : hidden);
  }
  EXPECT_NE(std::count(seen.begin(), seen.end(), true), 0);
  EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
  Board(0, 3, false);
  // Within 9 updates of the timer stopping, the newest life is shown again.
  Updates(9);
  EXPECT_TRUE(panel->NewestLifeShown());
}

TEST_F(SidePanelTest, ManyLivesStayInTheTray) {
  Board(0, 9);
  Updates(1);
  // Right of the tray's end the backdrop shows, as with no lives at all.
  const uint32_t withLives = DrawnPixel(158, 128);
  Board(0, 0);
  Updates(1);
  EXPECT_EQ(DrawnPixel(158, 128), withLives);
}

}  // namespace
}  // namespace Saltmere::testing
