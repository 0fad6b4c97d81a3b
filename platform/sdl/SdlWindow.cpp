/*
 * Wraps an SDL window for the platform layer: it registers itself with its backend when built and
 * unregisters when destroyed. It converts window coordinates to logical ones through the
 * letterboxed picture placement. It also makes an X11Presenter for server-side scaling on first
 * use and remakes it when the picture size changes.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/Latin1.h"
#include "platform/sdl/SdlBackend.h"

namespace Platform {

SdlWindow::SdlWindow(SdlBackend& backend, SDL_Window* window, int logicalWidth, int logicalHeight)
    : mBackend(backend), mWindow(window), mLogicalWidth(logicalWidth), mLogicalHeight(logicalHeight) {
  mBackend.mWindow = this;
}

SdlWindow::~SdlWindow() {
  if (mBackend.mWindow == this) mBackend.mWindow = nullptr;
  // Reset before SDL_DestroyWindow so the presenter's X objects are freed while the window they
  // name still exists.
  mPresenter.reset();
  SDL_DestroyWindow(mWindow);
}

X11Presenter* SdlWindow::ServerScaling(int pictureWidth, int pictureHeight, std::string& why) {
  // A presenter made for another picture size is dropped, and creation may be tried once more.
  if (mPresenter && (mPresenter->PictureWidth() != pictureWidth || mPresenter->PictureHeight() != pictureHeight)) {
    mPresenter.reset();
    mPresenterTried = false;
  }
  if (!mPresenterTried) mPresenter = X11Presenter::Create(mWindow, pictureWidth, pictureHeight, why);
  mPresenterTried = true;
  return mPresenter.get();
}

void SdlWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(mWindow, Latin1ToUtf8(title).c_str());
}

bool SdlWindow::IsMinimized() const {
  return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

int SdlWindow::ScaleFactor(int logicalWidth, int logicalHeight, int usableWidth, int usableHeight) {
  if (logicalWidth <= 0 || logicalHeight <= 0) return 1;
  // For example, logical 640x480 in a usable 1920x1000 gives min(3, 2) = 2; a usable area smaller
  // than the logical size still gives 1.
  return std::max(1, std::min(usableWidth / logicalWidth, usableHeight / logicalHeight));
}

Placement SdlWindow::PicturePlacement() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(mWindow, &w, &h);
  return PlacePicture(w, h, mLogicalWidth, mLogicalHeight);
}

void SdlWindow::ToLogical(int windowX, int windowY, int& x, int& y) const {
  const Placement p = PicturePlacement();
  // floor rounds positions in the left or top border down to negative values rather than toward
  // zero, so CursorPosition rejects them.
  x = static_cast<int>(std::floor((windowX - p.left) / p.scale));
  y = static_cast<int>(std::floor((windowY - p.top) / p.scale));
}

bool SdlWindow::CursorPosition(int& x, int& y) const {
  if (SDL_GetMouseFocus() != mWindow) return false;
  int wx = 0;
  int wy = 0;
  SDL_GetMouseState(&wx, &wy);
  ToLogical(wx, wy, x, y);
  return x >= 0 && y >= 0 && x < mLogicalWidth && y < mLogicalHeight;
}

}  // namespace Platform
