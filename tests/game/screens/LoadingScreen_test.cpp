/*
 * Tests the loading screen, which reads load progress from the host on every fourth update. It
 * offers its play link, once, only when progress reaches 1 and the loading thread has finished.
 * The tests also check that the progress bar is clamped to its image, how the link is laid out,
 * and that the sparkles step through their cels and restart elsewhere.
 */
#include "game/screens/LoadingScreen.h"

#include <cmath>

#include "framework/graphics/Graphics.h"

#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class LoadingScreenTest : public ScreensTest {
 public:
  // The screen covers the whole 640 by 480 window. The host supplies progress and whether the
  // thread is done, and logs what the screen reports.
  LoadingScreen* screen = Add(new LoadingScreen(art.get(), &host), {0, 0, 640, 480});

  void ClickPlayLink() { ClickOn(screen->PlayLink()); }
};

struct LoadingCase {
  double progress;
  bool threadDone;
  bool offered;
};

TEST_F(LoadingScreenTest, OffersThePlayLinkOnlyWhenAllIsLoadedAndTheThreadHasFinished) {
  const LoadingCase cases[] = {
      {0.5, false, false},
      {0.999999, true, false},  // the thread ended early (a failed load): no play
      {1.0, false, false},      // capped at 1 while the thread's last steps still run
      {1.0, true, true},
  };
  // Each case gets a fresh screen, because a screen makes its offer only once.
  manager->RemoveWidget(screen);
  for (const LoadingCase& c : cases) {
    LoadingScreen* fresh = Add(new LoadingScreen(art.get(), &host), {0, 0, 640, 480});
    host.progress = c.progress;
    host.threadDone = c.threadDone;
    host.log.clear();
    // Eight updates include two progress reads, enough for an offer to appear if the case allows
    // one.
    Updates(8);
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(fresh->IsDone(), c.offered);
    EXPECT_EQ(fresh->PlayLink()->mVisible, c.offered);
    EXPECT_EQ(host.log.size(), c.offered ? 1u : 0u);
    manager->RemoveWidget(fresh);
  }
}

TEST_F(LoadingScreenTest, ReadsTheProgressOnEveryFourthUpdate) {
  host.progress = 0.25;
  Updates(3);
  // Progress is first read on the fourth update, so after three the shown value is still 0.
  EXPECT_EQ(screen->ShownProgress(), 0.0);
  Updates(1);
  EXPECT_EQ(screen->ShownProgress(), 0.25);
  host.progress = 1.0;
  host.threadDone = true;
  Updates(3);
  // The offer also waits for a read: full progress and a finished thread set three updates ago are
  // not seen yet.
  EXPECT_FALSE(screen->IsDone());
  Updates(1);
  EXPECT_TRUE(screen->IsDone());
  EXPECT_EQ(host.Take(), Log{"play link offered"});
  Updates(40);
  EXPECT_TRUE(host.log.empty()) << "offered once";
}

TEST_F(LoadingScreenTest, TheLinkPlaysOnlyOnceOffered) {
  // Making the link visible by hand does not let a click through; only the screen's own offer
  // enables it.
  screen->PlayLink()->SetVisible(true);  // even if it were somehow shown early
  ClickPlayLink();
  EXPECT_TRUE(host.log.empty());
  host.progress = 1.0;
  host.threadDone = true;
  Updates(4);
  host.log.clear();
  ClickPlayLink();
  EXPECT_EQ(host.Take(), Log{"play chosen"});
}

TEST_F(LoadingScreenTest, TheBarKeepsWithinItsImage) {
  // The bar's last column, drawn alone.
  auto barEnd = [&](double progress) {
    host.progress = progress;
    Updates(4);
    Zestral::MemoryImage image;
    image.Create(640, 480);
    Zestral::Graphics g(&image);
    screen->Draw(&g);
    return image.GetBits()[(407 + 12) * 640 + 153 + 320];
  };
  const uint32_t empty = barEnd(0.0), full = barEnd(1.0);
  ASSERT_NE(empty, full);
  // Progress is clamped to [0, 1] before drawing: above 1 draws full, below 0 draws empty, and NaN
  // also draws empty.
  EXPECT_EQ(barEnd(2.5), full);
  EXPECT_EQ(barEnd(-1.0), empty);
  EXPECT_EQ(barEnd(std::nan("")), empty);
}

TEST_F(LoadingScreenTest, ThePlayLinkIsCentredAndAsWideAsItsText) {
  Zestral::HyperlinkWidget* link = screen->PlayLink();
  EXPECT_EQ(link->mLabel, "CLICK HERE TO PLAY!");
  EXPECT_EQ(link->mWidth, art->GetFont(FONT_MAIN)->StringWidth("CLICK HERE TO PLAY!"));
  // Centred with integer division in the 640-wide screen.
  EXPECT_EQ(link->mX, (640 - link->mWidth) / 2);
  EXPECT_EQ(link->mY, 375);
  EXPECT_EQ(link->mHeight, 24);
}

TEST_F(LoadingScreenTest, SparklesTurnEveryEighthUpdateAndRestartSomewhereElse) {
  LoadingScreen::Sparkle before[LoadingScreen::SPARKLE_COUNT];
  std::copy(std::begin(screen->mSparkles), std::end(screen->mSparkles), before);
  // Sparkle i starts on cel i % 14, so the sparkles are staggered and do not all restart on the
  // same update.
  for (int i = 0; i < LoadingScreen::SPARKLE_COUNT; ++i) EXPECT_EQ(before[i].cel, i % 14);
  Updates(7);
  EXPECT_EQ(screen->mSparkles[3].cel, 3);
  Updates(1);
  for (int i = 0; i < LoadingScreen::SPARKLE_COUNT; ++i) {
    const LoadingScreen::Sparkle& s = screen->mSparkles[i];
    // A sparkle on the last cel, 13, wraps to 0 and moves. The others step one cel and stay put.
    // Every sparkle stays inside x 19 to 613 and y 7 to 103.
    if (before[i].cel == 13) {
      EXPECT_EQ(s.cel, 0);
      EXPECT_TRUE(s.x != before[i].x || s.y != before[i].y);
    } else {
      EXPECT_EQ(s.cel, before[i].cel + 1);
      EXPECT_EQ(s.x, before[i].x);
    }
    EXPECT_GE(s.x, 19);
    EXPECT_LT(s.x, 19 + 595);
    EXPECT_GE(s.y, 7);
    EXPECT_LT(s.y, 7 + 97);
  }
}

}  // namespace
}  // namespace Saltmere::testing
