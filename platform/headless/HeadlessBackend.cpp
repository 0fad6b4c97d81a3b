/*
 * A backend that needs no devices, for tests. It turns each platform request into recorded state
 * that tests can read back, and it can be made to fail on request. Windows and displays it creates
 * hold a reference to it and report back here: displays hand over each presented surface, and
 * windows ask it for the pointer and minimized state. A present only copies raw bytes into mShown;
 * converting them to framework pixels waits until Screen is called, and happens at most once per
 * new picture.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/PngFile.h"
#include "platform/SurfacePixels.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessWindow.h"

namespace Platform {

// The destructor clears this clock again, so the process's clock source never points at a
// destroyed clock.
HeadlessBackend::HeadlessBackend() { SetClockSource(&mClock); }

HeadlessBackend::~HeadlessBackend() { SetClockSource(nullptr); }

// Fails on an injected failure or a non-positive size. A test reads the reason through LastError,
// since that returns mFail.reason.
std::unique_ptr<Window> HeadlessBackend::CreateWindow(const WindowDesc& desc) {
  if (mFail.createWindow || desc.width <= 0 || desc.height <= 0) return nullptr;
  auto window = std::make_unique<HeadlessWindow>(*this);
  window->SetTitle(desc.title);
  return window;
}

// The window is not used, and the display keeps only the backend.
std::unique_ptr<Display> HeadlessBackend::CreateDisplay(Window&) {
  if (mFail.createDisplay) return nullptr;
  return std::make_unique<HeadlessDisplay>(*this);
}

// Minimized changes when the application takes the event, not when a test pushes it, so a queued
// MINIMIZE does not yet count.
bool HeadlessBackend::PollEvent(Event& event) {
  if (mEvents.empty()) return false;
  event = mEvents.front();
  mEvents.pop_front();
  if (event.type == EventType::MINIMIZE) mMinimized = true;
  if (event.type == EventType::RESTORE) mMinimized = false;
  return true;
}

// The message box is recorded for tests and echoed to stderr so it still shows in a run's log;
// nothing waits for a reply.
void HeadlessBackend::ShowMessageBox(const std::string& title, const std::string& text,
                                     MessageBoxIcon icon) {
  mMessageBoxes.push_back({title, text, icon});
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

// The URL is recorded and the result a test chose is returned, true unless SetOpenUrlResult
// changed it.
bool HeadlessBackend::OpenUrl(const std::string& url) {
  mUrls.push_back(url);
  return mOpenUrlResult;
}

void HeadlessBackend::SetCursorPosition(int x, int y, bool insideWindow) {
  mPointerX = x;
  mPointerY = y;
  mPointerInside = insideWindow;
}

bool HeadlessBackend::PointerPosition(int& x, int& y) const {
  x = mPointerX;
  y = mPointerY;
  return mPointerInside;
}

// Only unlocked 16- or 32-bit surfaces with pixels are recorded; any other present still counts
// but leaves the last picture shown. When pitch, format and size match the last picture, only the
// changed rows are copied; otherwise the whole buffer is replaced. Either way Screen will
// reconvert on its next call.
void HeadlessBackend::RecordPresent(const Surface& surface, const PixelRect& changed) {
  const PixelFormat& f = surface.Format();
  if (surface.Pixels() && !surface.IsLocked() && (f.bitsPerPixel == 16 || f.bitsPerPixel == 32)) {
    const uint8_t* bytes = surface.Pixels();
    const size_t size = static_cast<size_t>(surface.Pitch()) * surface.Height();
    const bool sameLayout = mShown.size() == size && mShownPitch == surface.Pitch() &&
                            mShownFormat == f && mScreenWidth == surface.Width() &&
                            mScreenHeight == surface.Height();
    if (sameLayout)
      CopyChangedRows(bytes, surface, changed);
    else
      mShown.assign(bytes, bytes + size);
    mShownPitch = surface.Pitch();
    mShownFormat = f;
    mScreenWidth = surface.Width();
    mScreenHeight = surface.Height();
    mScreenStale = true;
  }
  ++mPresents;
}

// The rectangle is clipped to the surface, and right and bottom never fall below left and top, so
// an empty or outside rectangle copies nothing. For example, x -5 and width 20 on a 100-wide
// surface copies columns 0 to 14.
void HeadlessBackend::CopyChangedRows(const uint8_t* bytes, const Surface& surface,
                                      const PixelRect& changed) {
  const int bpp = surface.Format().BytesPerPixel();
  const int left = std::clamp(changed.x, 0, surface.Width());
  const int right = std::clamp(changed.x + changed.width, left, surface.Width());
  const int top = std::clamp(changed.y, 0, surface.Height());
  const int bottom = std::clamp(changed.y + changed.height, top, surface.Height());
  for (int y = top; y < bottom; ++y) {
    // mShown keeps the surface's pitch, so one offset serves both buffers.
    const size_t at = static_cast<size_t>(y) * surface.Pitch() + static_cast<size_t>(left) * bpp;
    std::memcpy(mShown.data() + at, bytes + at, static_cast<size_t>(right - left) * bpp);
  }
}

// Converts lazily. The mutable cache and flag let a const caller pay for the conversion only after
// a new present.
const std::vector<uint32_t>& HeadlessBackend::Screen() const {
  if (mScreenStale) {
    mScreenStale = false;
    ReadPixelRows(mShown.data(), mScreenWidth, mScreenHeight, mShownPitch, mShownFormat, mScreen);
  }
  return mScreen;
}

// Fails before any present, because Screen is then empty. The second Screen call reuses the cached
// conversion.
bool HeadlessBackend::WriteScreenPng(const std::string& path) const {
  return !Screen().empty() && WritePng(path, Screen(), mScreenWidth, mScreenHeight);
}

// Both queries are answered from the backend's state, which tests set.
bool HeadlessWindow::CursorPosition(int& x, int& y) const { return mBackend.PointerPosition(x, y); }

bool HeadlessWindow::IsMinimized() const { return mBackend.Minimized(); }

}  // namespace Platform
