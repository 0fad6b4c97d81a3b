// Window events through the application: activation, minimising, closing, keys, cursors, URLs.
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

class AppEvents : public AppTest {
 protected:
  // The sound manager and music interface are set before Init, so the app takes them up and the
  // tests can read the volumes and stops they record.
  void SetUp() override {
    app.mSoundManager = sounds;
    app.mMusicInterface = music;
    app.Init();
  }
  // Pushes only a key-down and handles it with one Events() call.
  void Key(int key, bool alt) {
    Platform::Event e;
    e.type = Platform::EventType::KEY_DOWN;
    e.key = key;
    e.alt = alt;
    headless->PushEvent(e);
    app.Events();
  }
  void Mouse(Platform::EventType type, int x, int y, int button = 0, bool dbl = false) {
    Platform::Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    e.doubleClick = dbl;
    headless->PushEvent(e);
    app.Events();
  }

  VolumeSoundManager* sounds = new VolumeSoundManager;
  CountingMusic* music = new CountingMusic;
  TestApp app;
};

// Alt+Return and F11 are each tried. Before loading is acknowledged they do nothing; afterwards
// each press toggles between windowed and full screen.
TEST_F(AppEvents, ScreenModeKeysActOnlyOnceLoadingIsAcknowledged) {
  struct Case {
    int key;
    bool alt;
  };
  for (Case c : {Case{Platform::VK_RETURN, true}, Case{Platform::VK_F11, false}}) {
    app.mLoadingCompletedAcknowledged = false;
    Key(c.key, c.alt);
    EXPECT_TRUE(app.mIsWindowed) << c.key;
    app.mLoadingCompletedAcknowledged = true;
    Key(c.key, c.alt);
    EXPECT_FALSE(app.mIsWindowed) << c.key;
    Key(c.key, c.alt);
    EXPECT_TRUE(app.mIsWindowed) << c.key;
  }
}

// Neither key changes mode while full screen is impossible or forced.
TEST_F(AppEvents, ScreenModeKeysDoNothingWhenFullScreenIsImpossibleOrForced) {
  app.mLoadingCompletedAcknowledged = true;
  app.mFullScreenNotPossible = true;
  Key(Platform::VK_RETURN, true);
  EXPECT_TRUE(app.mIsWindowed);
  app.mFullScreenNotPossible = false;
  app.mForceFullscreen = true;
  Key(Platform::VK_F11, false);
  EXPECT_TRUE(app.mIsWindowed);
}

// Minimising mutes and drops focus, and restoring brings back the 0.85 volume. If the player has
// also muted, the restore leaves sound at 0 until the player's Unmute. A surplus Unmute leaves
// mMuteCount at 0 rather than below.
TEST_F(AppEvents, MinimisingMutesAndASecondMuteSourceOutlastsTheRestore) {
  Push(Platform::EventType::MINIMIZE);
  app.Events();
  EXPECT_EQ(sounds->volumes.back(), 0.0);
  EXPECT_EQ(music->volumes.back(), 0.0);
  EXPECT_FALSE(app.mHasFocus);
  Push(Platform::EventType::RESTORE);
  app.Events();
  EXPECT_EQ(sounds->volumes.back(), 0.85);
  EXPECT_EQ(music->volumes.back(), 0.85);

  app.Mute();  // the player's own mute
  Push(Platform::EventType::MINIMIZE);
  Push(Platform::EventType::RESTORE);
  app.Events();
  EXPECT_EQ(sounds->volumes.back(), 0.0);
  EXPECT_TRUE(app.IsMuted());
  app.Unmute();
  EXPECT_EQ(sounds->volumes.back(), 0.85);
  app.Unmute();  // more unmutes than mutes do not go negative
  EXPECT_EQ(app.mMuteCount, 0);
}

// A volume set while muted is kept: music stays at 0 and plays at 0.4 once unmuted.
TEST_F(AppEvents, ChangedVolumesAreKeptWhileMutedAndComeBackAfter) {
  app.Mute();
  app.SetMusicVolume(0.4);
  EXPECT_EQ(music->volumes.back(), 0.0);
  app.Unmute();
  EXPECT_EQ(music->volumes.back(), 0.4);
  EXPECT_EQ(app.GetMusicVolume(), 0.4);
}

// Two close events during a modal dialog, followed by an explicit Shutdown, still give one
// shutdown, one save and one music stop, and InProgress is stored as 0.
TEST_F(AppEvents, ClosingDuringAModalDialogShutsDownOnceAndSavesOnce) {
  app.AddDialog(5, new Dialog(nullptr, nullptr, 5, true, "", "", "", 0));
  Push(Platform::EventType::CLOSE);
  Push(Platform::EventType::CLOSE);
  app.Events();
  app.Shutdown();
  EXPECT_EQ(app.shutdowns, 1);
  EXPECT_EQ(app.saves, 1);
  EXPECT_EQ(music->stops, 1);
  Platform::SettingsStore stored;
  ASSERT_TRUE(stored.Load());
  int32_t inProgress = -1;
  EXPECT_TRUE(stored.GetInt("InProgress", inProgress));
  EXPECT_EQ(inProgress, 0);
}

// Shutdown lifts a mute that comes only from minimising, so Muted is stored as 0.
TEST_F(AppEvents, ShutdownWhileMinimisedLiftsTheMinimiseMute) {
  Push(Platform::EventType::MINIMIZE);
  app.Events();
  app.Shutdown();
  EXPECT_FALSE(app.IsMuted());
  Platform::SettingsStore stored;
  ASSERT_TRUE(stored.Load());
  int32_t muted = -1;
  stored.GetInt("Muted", muted);
  EXPECT_EQ(muted, 0);  // being minimised is not the player's choice
}

// Down reports the click count: 1 for a single left click, 2 for a double, and negative for the
// right button (-2 for a right double). Up reports 100 plus a plain count: 101 for left, 99 (100 +
// -1) for right. The middle button adds no code.
TEST_F(AppEvents, MouseButtonsBecomeClickCodes) {
  struct Recorder : Widget {
    void MouseDown(int, int, int count) override { codes.push_back(count); }
    void MouseUp(int, int, int count) override { codes.push_back(100 + count); }
    std::vector<int> codes;
  } w;
  w.Resize(0, 0, 50, 50);
  app.mWidgetManager->AddWidget(&w);
  using Platform::EventType;
  Mouse(EventType::MOUSE_DOWN, 5, 5, Platform::MOUSE_LEFT);
  Mouse(EventType::MOUSE_UP, 5, 5, Platform::MOUSE_LEFT);
  Mouse(EventType::MOUSE_DOWN, 5, 5, Platform::MOUSE_LEFT, true);
  Mouse(EventType::MOUSE_UP, 5, 5, Platform::MOUSE_LEFT);
  Mouse(EventType::MOUSE_DOWN, 5, 5, Platform::MOUSE_RIGHT, true);
  Mouse(EventType::MOUSE_UP, 5, 5, Platform::MOUSE_RIGHT);
  Mouse(EventType::MOUSE_DOWN, 5, 5, Platform::MOUSE_MIDDLE);  // not a click of the framework
  EXPECT_EQ(w.codes, (std::vector<int>{1, 101, 2, 101, -2, 99}));
}

// Kind 7 is ignored. With custom cursors off, CURSOR_HAND maps to the system hand. Once they are
// on, a cursor widget is drawn and the system cursor is hidden. CURSOR_TEXT hands back to the
// system text beam. Leaving the window resets the cursor to the arrow and clears mMouseIn.
TEST_F(AppEvents, CursorFollowsKindCustomImagesAndTheMouseLeaving) {
  MemoryImage hand;
  hand.Create(4, 4);
  app.SetCursorImage(CURSOR_HAND, &hand);
  app.SetCursorImage(7, &hand);  // no such kind: ignored
  Mouse(Platform::EventType::MOUSE_MOVE, 10, 10);
  app.SetCursor(CURSOR_HAND);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::HAND);  // custom cursors are off
  app.EnableCustomCursors(true);
  EXPECT_TRUE(app.mWidgetManager->mCursorWidgetShown);
  EXPECT_FALSE(headless->CursorShown());
  app.SetCursor(CURSOR_TEXT);
  EXPECT_FALSE(app.mWidgetManager->mCursorWidgetShown);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::TEXT_BEAM);
  EXPECT_TRUE(headless->CursorShown());
  app.SetCursor(CURSOR_DRAGGING);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::DRAGGING);
  Mouse(Platform::EventType::MOUSE_LEAVE, -1, -1);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::ARROW);
  EXPECT_FALSE(app.mMouseIn);
}

// The hand shows only while the pointer is inside the widget's rectangle (100,100)–(150,120). The
// widget is removed before it goes out of scope.
TEST_F(AppEvents, AWidgetThatShowsTheFingerSwitchesTheCursorWhileTheMouseIsOverIt) {
  Widget link;
  link.Resize(100, 100, 50, 20);
  link.mShowFinger = true;
  app.mWidgetManager->AddWidget(&link);
  Mouse(Platform::EventType::MOUSE_MOVE, 110, 110);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::HAND);
  Mouse(Platform::EventType::MOUSE_MOVE, 10, 10);
  EXPECT_EQ(headless->Cursor(), Platform::CursorKind::ARROW);
  app.mWidgetManager->RemoveWidget(&link);
}

// The same URL while its open is pending is reported as success but not handed over again; a
// different URL is.
TEST_F(AppEvents, OpeningTheSameUrlWhilePendingDoesNothing) {
  EXPECT_TRUE(app.OpenURL("https://example.org/a"));
  EXPECT_TRUE(app.OpenURL("https://example.org/a"));
  EXPECT_EQ(headless->OpenedUrls().size(), 1u);
  app.OpenURL("https://example.org/b");
  EXPECT_EQ(headless->OpenedUrls().size(), 2u);
}

TEST_F(AppEvents, AUrlThatCannotBeHandedOverFailsAtOnce) {
  headless->SetOpenUrlResult(false);
  EXPECT_FALSE(app.OpenURL("https://example.org/"));
  EXPECT_FALSE(app.mIsOpeningUrl);
}

// Opened with the quit flag, the URL counts as opened when the app loses activation, and the app
// shuts down once.
TEST_F(AppEvents, LosingActivationToTheBrowserCountsAsOpenedAndMayShutDown) {
  app.OpenURL("https://example.org/", true);
  Platform::Event lost;
  lost.type = Platform::EventType::ACTIVATE;
  lost.active = false;
  headless->PushEvent(lost);
  app.Events();
  EXPECT_FALSE(app.mIsOpeningUrl);
  EXPECT_TRUE(app.mQuitAfterUrl);
  EXPECT_EQ(app.shutdowns, 1);
}

// After 7990 ms of 10 ms steps the URL is still pending. 30 ms more, 8020 ms in all, fail it, so
// the limit lies between those two times.
TEST_F(AppEvents, AUrlNotOpenedWithinEightSecondsOfSteadyTimeFails) {
  app.mRunning = true;
  app.OpenURL("https://example.org/");
  for (int ms = 0; ms < 7990; ms += 10) {
    headless->Clock().Advance(10);
    app.Events();
  }
  EXPECT_TRUE(app.mIsOpeningUrl);
  for (int ms = 0; ms < 30; ms += 10) {
    headless->Clock().Advance(10);
    app.Events();
  }
  EXPECT_FALSE(app.mIsOpeningUrl);
}

// A single 9000 ms jump is treated as a gap rather than as a timeout. The URL then fails after
// about 5000 ms more of steady steps.
TEST_F(AppEvents, AfterATimerGapTheUrlWaitsFiveMoreSeconds) {
  app.mRunning = true;
  app.OpenURL("https://example.org/");
  headless->Clock().Advance(9000);  // the machine was asleep
  app.Events();
  EXPECT_TRUE(app.mIsOpeningUrl);
  for (int ms = 0; ms < 5020; ms += 10) {
    headless->Clock().Advance(10);
    app.Events();
  }
  EXPECT_FALSE(app.mIsOpeningUrl);
}

}  // namespace
}  // namespace Zestral::testing
