// The main loop: fixed 10 ms updates, drawing only when something changed (and at least once a
// second), and a main thread that stands back while the loading thread works.
#include <algorithm>
#include <cstdio>

#include "framework/app/CrashReporter.h"
#include "framework/app/CrashTest.h"
#include "framework/app/ZestralApp.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Clock.h"
#include "platform/FreeMemory.h"
#include "platform/Window.h"

namespace Zestral {

namespace {

// A machine too slow for 100 updates a second still draws after nine updates in a row, so the
// picture keeps moving (about 10 frames a second) while the game time catches up.
constexpr int MAX_UPDATES_BEFORE_DRAW = 9;
constexpr uint32_t MAX_CATCH_UP_MS = 1000;
constexpr uint32_t FORCED_DRAW_MS = 1000;
// While resources load, the main thread hands the loading thread twice the time it worked
// itself, so that loading gets about two thirds of a single core; the cap keeps the loading
// screen answering at least four times a second.
constexpr int MAX_LOADING_YIELD_MS = 250;
constexpr int CRASH_DETAILS_EVERY_UPDATES = 100;  // once a second
// Pictures and buffers made for a moment (a dialog's, a screenshot's) leave freed memory that
// the allocator keeps; handing it back every few seconds costs a few microseconds.
constexpr int RETURN_MEMORY_EVERY_UPDATES = 500;

// Tick counts wrap; a difference read as signed orders two nearby times.
bool IsBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

}  // namespace

void ZestralApp::Start() {
  if (mShutdown) return;
  StartLoadingThread();
  if (mWindow) mWindow->Show();
  uint32_t start = Platform::TickCount();
  mRunning = true;
  mLastTime = start;
  while (!mShutdown) {
    PumpMessages();
    ProcessMessages();
    if (mShutdown) break;
    ++mStats.loopCount;
    RunFrame();
  }
  DeleteDeferred();
  mRunning = false;
  WaitForLoadingThread();
  WriteStats(Platform::TickCount() - start);
}

void ZestralApp::WriteStats(uint32_t elapsedMs) {
  std::fputs(FormatExitStats(mStats, elapsedMs).c_str(), stderr);
}

void ZestralApp::RunFrame() {
  if (mCloseRequested) {
    mCloseRequested = false;
    Shutdown();
    return;
  }
  uint32_t passStart = Platform::TickCount();
  uint32_t slept = 0;
  bool updated = false;
  uint32_t frameTime = static_cast<uint32_t>(mFrameTime);
  if (passStart - mLastTime >= frameTime) {
    ++mNonDrawCount;
    if (mNonDrawCount <= MAX_UPDATES_BEFORE_DRAW || !mLoadingCompletedAcknowledged) {
      // Capping before the update keeps a long stall to exactly one second of updates.
      if (passStart - mLastTime > MAX_CATCH_UP_MS) mLastTime = passStart - MAX_CATCH_UP_MS;
      UpdateFrame();
      AdvanceHeadlessAudio();
      mLastTime += frameTime;
      updated = true;
    }
  }
  if (!updated) {
    mNonDrawCount = 0;
    DrawIfDue();
    uint32_t sinceUpdate = Platform::TickCount() - mLastTime;
    if (sinceUpdate < frameTime) {
      ++mStats.sleepCount;
      slept = frameTime - sinceUpdate;
      Platform::Sleep(slept);
    }
  }
  if (!mLoadingCompletedAcknowledged) {
    int worked = static_cast<int>(Platform::TickCount() - passStart - slept);
    int yield = std::min(2 * worked - static_cast<int>(slept), MAX_LOADING_YIELD_MS);
    if (yield > 0) Platform::Sleep(static_cast<uint32_t>(yield));
  }
  DeleteDeferred();
}

void ZestralApp::UpdateFrame() {
  if (mLoadingThreadCompleted && !mLoadingCompletedAcknowledged) {
    mLoadingCompletedAcknowledged = true;
    ResourcesLoaded();
    Platform::ReturnFreeMemory();  // the decoding buffers of loading
    RunArmedCrashTest();
  }
  UpdateMusic();
  if (!mIsWindowed && !mActive) return;  // a full-screen game in the background stands still
  ++mStats.updateCount;
  if (mStats.updateCount % CRASH_DETAILS_EVERY_UPDATES == 0) RecordCrashDetails(*this);
  if (mStats.updateCount % RETURN_MEMORY_EVERY_UPDATES == 0) Platform::ReturnFreeMemory();
  if (mWidgetManager && mWidgetManager->UpdateFrame()) ++mStats.changeCount;
}

bool ZestralApp::DrawIfDue() {
  if (!mWidgetManager) return false;
  uint32_t start = Platform::TickCount();
  // A picture drawn while presenting had to wait is still owed to the window.
  mPresentPending |= mWidgetManager->DrawScreen();
  mUnshownArea = mUnshownArea.Union(mWidgetManager->TakeDrawnArea());
  uint32_t drawn = Platform::TickCount();
  if (!mPresentPending && start - mLastDrawTick < FORCED_DRAW_MS) return false;
  if (IsBefore(start, mNextDrawTick)) return false;
  ++mStats.drawCount;
  mStats.drawTime += drawn - start;
  mStats.updateDrawTime += drawn - start;
  Redraw();
  mPresentPending = false;
  uint32_t end = Platform::TickCount();
  mLastDrawTick = end;
  mStats.screenBltTime = end - drawn;
  if (mLoadingThreadStarted && !mLoadingThreadCompleted) {
    // Draws are spaced out while loading so that the loading thread gets the processor.
    mNextDrawTick += std::max<uint32_t>(end - start, 15) + 35;
    if (IsBefore(end, mNextDrawTick)) return true;
  }
  mNextDrawTick = end;
  return true;
}

}  // namespace Zestral
