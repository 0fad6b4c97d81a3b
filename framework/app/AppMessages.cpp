// Window events: taken from the platform in one pass, then handled in arrival order, so that
// widget code never runs inside the platform's event pump.
#include "framework/app/ZestralApp.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"

namespace Zestral {

namespace {

// An opening URL counts as failed once 8000 ms pass without the window losing activation.
constexpr uint32_t URL_TIMEOUT_MS = 8000;
constexpr uint32_t TIMER_GAP_MS = 500;  // a longer silence means the timer stopped (a suspend)
// After a timer gap, failure also waits until 5000 ms have passed since the timer restarted, so a
// suspend does not make an open fail.
constexpr uint32_t TIMER_SETTLE_MS = 5000;

// clickCount of a press: 1 left, 2 left double, -1 right, -2 right double; 0 for other buttons.
int ClickCount(const Platform::Event& event) {
  // For example, a right double click gives 2, then -2.
  int count = event.doubleClick ? 2 : 1;
  if (event.button == Platform::MOUSE_LEFT) return count;
  if (event.button == Platform::MOUSE_RIGHT) return -count;
  return 0;
}

}  // namespace

void ZestralApp::PumpMessages() {
  Platform::Backend& backend = Platform::GetBackend();
  Platform::Event event;
  // Drains every pending event in one pass, stopping early once shutdown is set.
  while (!mShutdown && backend.PollEvent(event)) {
    switch (event.type) {
      case Platform::EventType::EXPOSE:
        // Exposure redraws at once and is never queued, since continue skips the push below.
        if (mInitialized && !mWindowHidden && mRunning) Redraw();
        continue;
      case Platform::EventType::ACTIVATE:
        // Falls through to be queued as well, so ProcessMessage updates focus in order with the
        // other events.
        mActive = event.active;  // known at once; the rest is handled in turn
        break;
      case Platform::EventType::KEY_DOWN:
        if (event.key == Platform::VK_F11 || (event.alt && event.key == Platform::VK_RETURN)) {
          // F11 or Alt+Enter toggles the mode immediately and is not queued.
          ToggleScreenModeKey();
          continue;
        }
        if (event.alt) continue;  // other Alt combinations belong to the system
        break;
      default:
        break;
    }
    // While mStopQueueing is set, events are read and dropped.
    if (!mStopQueueing) mMessageQueue.push_back(event);
  }
}

void ZestralApp::ToggleScreenModeKey() {
  // Ignored while full screen is forced, when full screen failed, or before loading is
  // acknowledged.
  if (!mForceFullscreen && !mFullScreenNotPossible && mLoadingCompletedAcknowledged)
    SetScreenMode(!mIsWindowed);
}

void ZestralApp::ProcessMessages() {
  // Swapping first means events queued while handling these wait for the next pass.
  std::deque<Platform::Event> queue;
  queue.swap(mMessageQueue);
  for (const Platform::Event& event : queue) ProcessMessage(event);
  // Unsigned subtraction keeps the elapsed time right across a tick-count wraparound.
  if (mRunning && !mWindowHidden &&
      Platform::TickCount() - mLastTimerTick >= static_cast<uint32_t>(mFrameTime))
    TimerTick();
}

void ZestralApp::ProcessMessage(const Platform::Event& event) {
  using Platform::EventType;
  if (!mWidgetManager) return;
  WidgetManager& wm = *mWidgetManager;
  switch (event.type) {
    case EventType::MOUSE_MOVE:
      if (mWindowHidden) break;
      // Held left or right makes it a drag.
      if (event.buttons & (Platform::MOUSE_LEFT | Platform::MOUSE_RIGHT))
        wm.MouseDrag(event.x, event.y);
      else
        wm.MouseMove(event.x, event.y);
      // The first move after a leave marks the mouse inside and refreshes the cursor.
      if (!mMouseIn) {
        mMouseIn = true;
        UpdateCursor();
      }
      break;
    case EventType::MOUSE_DOWN:
      // Presses of other buttons (count 0) are ignored. The mouse is captured from press to
      // release.
      if (int count = ClickCount(event)) {
        wm.MouseDown(event.x, event.y, count);
        if (mWindow) mWindow->CaptureMouse(true);
      }
      break;
    case EventType::MOUSE_UP:
      if (int count = ClickCount(event)) {
        wm.MouseUp(event.x, event.y, count);
        if (mWindow) mWindow->CaptureMouse(false);
      }
      break;
    case EventType::MOUSE_LEAVE:
      if (!mMouseIn) break;
      wm.MouseExit(event.x, event.y);
      mMouseIn = false;
      UpdateCursor();
      break;
    case EventType::KEY_DOWN:
      wm.KeyDown(event.key);
      break;
    case EventType::KEY_UP:
      wm.KeyUp(event.key);
      break;
    case EventType::CHAR:
      wm.KeyChar(static_cast<char>(event.character));
      break;
    case EventType::MINIMIZE:
    case EventType::RESTORE: {
      bool minimized = event.type == EventType::MINIMIZE;
      // Mute and unmute happen only on a real change, so repeated minimize events do not mute
      // twice.
      if (minimized != mMinimized) {
        mMinimized = minimized;
        if (minimized)
          Mute();
        else
          Unmute();
      }
      UpdateFocus();
      break;
    }
    case EventType::CLOSE:
      Shutdown();
      break;
    case EventType::ACTIVATE:
      if (mWindowHidden || mShutdown) break;
      UpdateFocus();
      // Full screen regaining activation repaints every widget.
      if (mActive && !mIsWindowed) wm.MarkAllDirty();
      // The browser taking the foreground is the sign that the page opened.
      if (mIsOpeningUrl && !mActive) UrlOpened(mOpeningUrl);
      break;
    default:
      break;
  }
}

void ZestralApp::TimerTick() {
  uint32_t now = Platform::TickCount();
  // For example, a tick 700 ms after the last one exceeds 500, so the restart time becomes now.
  if (now - mLastTimerTick > TIMER_GAP_MS) mTimerRestartTick = now;
  mLastTimerTick = now;
  if (mIsOpeningUrl && now - mOpeningUrlTick > URL_TIMEOUT_MS &&
      now - mTimerRestartTick > TIMER_SETTLE_MS)
    UrlOpenFailed(mOpeningUrl);
}

void ZestralApp::UpdateFocus() {
  // Focus means active and not minimized. Callbacks run only when that changes.
  bool hasFocus = mActive && !mMinimized;
  if (hasFocus == mHasFocus) return;
  mHasFocus = hasFocus;
  if (hasFocus) {
    if (mWidgetManager) mWidgetManager->GotFocus();
    GotFocus();
  } else {
    if (mWidgetManager) mWidgetManager->LostFocus();
    LostFocus();
  }
}

void ZestralApp::UpdateCursor() {
  if (!mWidgetManager) return;
  Platform::CursorKind system = Platform::CursorKind::ARROW;
  if (mMouseIn) {
    // A custom image is used only for an in-range kind, with custom cursors enabled and an image
    // set. The system cursor is then hidden.
    bool known = mCursorNum >= 0 && mCursorNum < NUM_CURSORS;
    if (known && mCustomCursorsEnabled && mCursorImages[mCursorNum]) {
      mWidgetManager->SetCursorImage(mCursorImages[mCursorNum]);
      ShowSystemCursor(false);
      return;
    }
    switch (mCursorNum) {
      case CURSOR_POINTER: system = Platform::CursorKind::ARROW; break;
      case CURSOR_HAND: system = Platform::CursorKind::HAND; break;
      case CURSOR_TEXT: system = Platform::CursorKind::TEXT_BEAM; break;
      // Any other kind, including an out-of-range one, shows the dragging cursor.
      default: system = Platform::CursorKind::DRAGGING; break;
    }
  }
  // Outside the window, this path always shows the system arrow.
  mWidgetManager->SetCursorImage(nullptr);
  Platform::GetBackend().SetCursor(system);
  ShowSystemCursor(true);
}

void ZestralApp::ShowSystemCursor(bool shown) {
  if (shown == mSystemCursorShown) return;
  mSystemCursorShown = shown;
  Platform::GetBackend().ShowCursor(shown);
}

void ZestralApp::SetCursor(int kind) {
  mCursorNum = kind;
  UpdateCursor();
}

void ZestralApp::EnableCustomCursors(bool enabled) {
  mCustomCursorsEnabled = enabled;
  UpdateCursor();
}

void ZestralApp::SetCursorImage(int kind, Image* image) {
  // Kinds outside 0..NUM_CURSORS-1 are ignored.
  if (kind < 0 || kind >= NUM_CURSORS) return;
  mCursorImages[kind] = image;
  UpdateCursor();
}

}  // namespace Zestral
