// The main loop's timing, run on the headless clock: time passes only when the loop sleeps or
// the test says so.
#include <algorithm>

#include "framework/widgets/WidgetManager.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

// Fixture whose application is already initialised, holds a counting widget and has acknowledged
// loading, so each test starts in the steady main loop.
class MainLoop : public AppTest {
 protected:
  void SetUp() override {
    app.Init();
    app.mWidgetManager->AddWidget(&widget);
    // Loading must be acknowledged first, because until then draws are spaced and catch-up is not
    // cut short for draws, as the last tests here show.
    app.PretendLoaded();
    app.RunFrame();  // acknowledges loading
  }
  // Runs passes until the clock reaches `until`.
  void RunUntil(uint32_t until) {
    while (static_cast<int32_t>(Now() - until) < 0) app.RunFrame();
  }

  TestApp app;
  CountingWidget widget;
};

TEST_F(MainLoop, RunsOneHundredUpdatesASecond) {
  int before = widget.mUpdateCount;
  RunUntil(Now() + 1000);
  // At one update per 10 ms, one second of clock gives 100 updates; one either way allows for
  // where the run starts and stops inside a step.
  EXPECT_NEAR(widget.mUpdateCount - before, 100, 1);
}

// Once the first picture is up and nothing is dirty, pictures come only from the once-a-second
// refresh: gaps of 1000 to 1010 ms, and at least four of them in five seconds.
TEST_F(MainLoop, WithNothingDirtyTheScreenIsStillShownOnceASecond) {
  RunUntil(Now() + 50);  // the first picture
  std::vector<uint32_t> shownAt;
  int presents = headless->PresentCount();
  uint32_t end = Now() + 5000;
  while (static_cast<int32_t>(Now() - end) < 0) {
    app.RunFrame();
    // A picture is detected by the backend's present counter changing, and it is stamped with the
    // clock after the pass.
    if (headless->PresentCount() != presents) {
      presents = headless->PresentCount();
      shownAt.push_back(Now());
    }
  }
  ASSERT_GE(shownAt.size(), 4u);
  for (size_t i = 1; i < shownAt.size(); ++i) {
    EXPECT_GE(shownAt[i] - shownAt[i - 1], 1000u);
    EXPECT_LE(shownAt[i] - shownAt[i - 1], 1010u);
  }
}

// A 5000 ms jump is capped: the loop runs 100 updates, one second's worth, and drops the rest.
TEST_F(MainLoop, AFiveSecondStallCatchesUpOneSecondAtMost) {
  RunUntil(Now() + 100);
  headless->Clock().Advance(5000);
  uint32_t stalledAt = Now();
  int before = widget.mUpdateCount;
  // While catching up the loop never sleeps, so the clock stands still.
  while (Now() == stalledAt) app.RunFrame();
  EXPECT_EQ(widget.mUpdateCount - before, 100);
}

TEST_F(MainLoop, AtMostNineUpdatesInARowBeforeADraw) {
  // Every update dirties the widget, so a draw is always due.
  widget.onUpdate = [&] { widget.MarkDirty(); };
  RunUntil(Now() + 100);
  std::vector<int> presentsAtUpdate;
  widget.onUpdate = [&] {
    widget.MarkDirty();
    presentsAtUpdate.push_back(headless->PresentCount());
  };
  headless->Clock().Advance(500);
  uint32_t stalledAt = Now();
  while (Now() == stalledAt) app.RunFrame();
  int longest = 0, run = 0;
  for (size_t i = 0; i < presentsAtUpdate.size(); ++i) {
    // run counts consecutive updates that saw the same present count; a change in the count means
    // a draw came between them, so a longest run of nine means a draw at least every tenth update.
    run = (i > 0 && presentsAtUpdate[i] == presentsAtUpdate[i - 1]) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  EXPECT_EQ(longest, 9);
}

// While loading has started but is not acknowledged, a 300 ms stall is caught up with 31 widget
// updates in all and no present, so draws do not interrupt the catch-up.
TEST_F(AppTest, UntilLoadingIsAcknowledgedUpdatesAreNotCutForDraws) {
  TestApp app;
  app.Init();
  CountingWidget widget;
  app.mWidgetManager->AddWidget(&widget);
  app.mLoadingThreadStarted = true;  // started, not completed
  app.RunFrame();
  headless->Clock().Advance(300);
  uint32_t stalledAt = Platform::TickCount();
  int presents = headless->PresentCount();
  while (Platform::TickCount() == stalledAt) app.RunFrame();
  EXPECT_EQ(widget.mUpdateCount, 31);
  EXPECT_EQ(headless->PresentCount(), presents);
}

TEST_F(MainLoop, AFullScreenGameInTheBackgroundStandsStillButItsMusicPlaysOn) {
  auto* music = new CountingMusic;
  delete app.mMusicInterface;
  app.mMusicInterface = music;
  app.SetScreenMode(false);
  ASSERT_FALSE(app.mIsWindowed);
  Platform::Event lost;
  lost.type = Platform::EventType::ACTIVATE;
  lost.active = false;
  // An ACTIVATE event with active false makes the full-screen application inactive: its widgets
  // get no updates for 200 ms, yet music Update still runs, at least 19 times.
  headless->PushEvent(lost);
  app.Events();
  int updates = widget.mUpdateCount;
  RunUntil(Now() + 200);
  EXPECT_EQ(widget.mUpdateCount, updates);
  EXPECT_GE(music->updates, 19);

  app.SetScreenMode(true);  // the same in a window keeps running
  RunUntil(Now() + 200);
  // In a window the same inactive application updates its widgets again, at least 19 times in 200
  // ms.
  EXPECT_GE(widget.mUpdateCount, updates + 19);
}

// RemoveWidget with DeferDelete takes the widget out at once but destroys it only after the pass,
// so a widget updated later in that same pass still finds it alive.
TEST_F(MainLoop, DeferredWidgetsAreDeletedAtTheEndOfThePass) {
  struct Doomed : Widget {
    explicit Doomed(bool* gone) : gone(gone) {}
    ~Doomed() override { *gone = true; }
    bool* gone;
  };
  bool gone = false;
  auto* doomed = new Doomed(&gone);
  app.mWidgetManager->AddWidget(doomed);
  bool removed = false, goneLaterInThePass = true;
  widget.onUpdate = [&] {
    if (removed) return;
    app.mWidgetManager->RemoveWidget(doomed);
    EXPECT_EQ(app.DeferDelete(doomed), 1);
    removed = true;
  };
  CountingWidget later;  // updated after the removal, in the same pass
  later.onUpdate = [&] {
    // Once this reads false it stays false, so the later deletion cannot hide that the widget was
    // still alive during the pass.
    if (removed && goneLaterInThePass) goneLaterInThePass = gone;
  };
  app.mWidgetManager->AddWidget(&later);
  while (!removed) app.RunFrame();
  EXPECT_FALSE(goneLaterInThePass);
  EXPECT_TRUE(gone);
}

// With mCloseRequested already set, Start leaves the loop and shuts down once; TestApp counts only
// a Shutdown made before mShutdown is set.
TEST_F(MainLoop, CloseRequestedEndsTheLoopThroughShutdown) {
  app.mCloseRequested = true;
  app.Start();
  EXPECT_EQ(app.shutdowns, 1);
}

// While loading, a widget that is always dirty is still shown at least 50 ms apart, and ten or
// more times in a second.
TEST_F(AppTest, WhileLoadingRunsDrawsAreSpacedSoTheLoaderGetsTime) {
  TestApp app;
  app.Init();
  CountingWidget widget;
  widget.onUpdate = [&] { widget.MarkDirty(); };
  app.mWidgetManager->AddWidget(&widget);
  app.mLoadingThreadStarted = true;  // started, not completed
  std::vector<uint32_t> shownAt;
  int presents = headless->PresentCount();
  uint32_t end = Platform::TickCount() + 1000;
  while (static_cast<int32_t>(Platform::TickCount() - end) < 0) {
    app.RunFrame();
    if (headless->PresentCount() != presents) {
      presents = headless->PresentCount();
      shownAt.push_back(Platform::TickCount());
    }
  }
  ASSERT_GE(shownAt.size(), 10u);
  for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 50u);
}

}  // namespace
}  // namespace Zestral::testing
