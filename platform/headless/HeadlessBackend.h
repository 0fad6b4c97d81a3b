#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/PixelRect.h"
#include "platform/headless/HeadlessClock.h"

namespace Platform {

// No window and no devices. Tests inject events, read back what the application presented and
// what it asked of the system, and make chosen steps fail.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();   // installs its clock as the process's clock source
  ~HeadlessBackend() override;  // restores the real clock

  bool IsHeadless() const override { return true; }
  std::unique_ptr<Window> CreateWindow(const WindowDesc& desc) override;
  std::unique_ptr<Display> CreateDisplay(Window& window) override;
  std::string LastError() const override { return mFail.reason; }
  bool PollEvent(Event& event) override;
  void SetCursor(CursorKind kind) override { mCursor = kind; }
  void ShowCursor(bool shown) override { mCursorShown = shown; }
  void ShowMessageBox(const std::string& title, const std::string& text,
                      MessageBoxIcon icon) override;
  void SetClipboardText(const std::string& text) override { mClipboard = text; }
  std::string GetClipboardText() override { return mClipboard; }
  bool OpenUrl(const std::string& url) override;
  int DesktopBitsPerPixel() override { return mDesktopBits; }
  bool HasDisplay() override { return false; }
  std::string LibraryVersions() override { return "SDL Ver: not used (headless)\n"; }

  // --- for tests ---
  HeadlessClock& Clock() { return mClock; }
  void PushEvent(const Event& event) { mEvents.push_back(event); }
  void SetDesktopBitsPerPixel(int bits) { mDesktopBits = bits; }
  // Where the pointer is; outside the window unless set.
  void SetCursorPosition(int x, int y, bool insideWindow);

  struct Failures {
    bool createWindow = false;
    bool createDisplay = false;
    bool exclusive = false;
    bool displayMode = false;
    bool primary = false;
    bool offscreen = false;
    bool videoMemory = false;  // offscreen surfaces in video memory only
    bool present = false;
    std::string reason;  // what the system says about them
  };
  Failures& Fail() { return mFail; }

  // The last picture shown (Present or Flip), as framework pixels (red in bits 0-7, alpha 255);
  // empty before the first present. Converted when asked for: a present only copies the bytes,
  // so a headless run spends its time on the game, not on pictures nobody looks at.
  const std::vector<uint32_t>& Screen() const;
  int ScreenWidth() const { return mScreenWidth; }
  int ScreenHeight() const { return mScreenHeight; }
  int PresentCount() const { return mPresents; }
  bool WriteScreenPng(const std::string& path) const;

  CursorKind Cursor() const { return mCursor; }
  bool CursorShown() const { return mCursorShown; }
  struct MessageBoxRecord {
    std::string title;
    std::string text;
    MessageBoxIcon icon;
  };
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return mMessageBoxes; }
  const std::vector<std::string>& OpenedUrls() const { return mUrls; }
  void SetOpenUrlResult(bool ok) { mOpenUrlResult = ok; }

  // Used by the headless display.
  // `changed` bounds what differs from the picture recorded last; the rest is not copied again.
  void RecordPresent(const Surface& surface, const PixelRect& changed);
  // Used by the headless window.
  bool PointerPosition(int& x, int& y) const;
  // Follows the MINIMIZE and RESTORE events as the application takes them.
  bool Minimized() const { return mMinimized; }

 private:
  void CopyChangedRows(const uint8_t* bytes, const Surface& surface, const PixelRect& changed);
  HeadlessClock mClock;
  std::deque<Event> mEvents;
  int mDesktopBits = 32;
  Failures mFail;
  mutable std::vector<uint32_t> mScreen;
  mutable bool mScreenStale = false;
  std::vector<uint8_t> mShown;  // the bytes last presented, laid out as their surface
  int mShownPitch = 0;
  PixelFormat mShownFormat;
  int mScreenWidth = 0;
  int mScreenHeight = 0;
  int mPresents = 0;
  CursorKind mCursor = CursorKind::ARROW;
  bool mCursorShown = true;
  std::string mClipboard;
  std::vector<MessageBoxRecord> mMessageBoxes;
  std::vector<std::string> mUrls;
  bool mOpenUrlResult = true;
  int mPointerX = 0;
  int mPointerY = 0;
  bool mPointerInside = false;
  bool mMinimized = false;
};

// The headless backend in use, or null when the process runs the SDL one.
HeadlessBackend* GetHeadlessBackend();

}  // namespace Platform
