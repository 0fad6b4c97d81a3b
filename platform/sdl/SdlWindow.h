#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/Window.h"
#include "platform/sdl/PictureScaler.h"
#include "platform/sdl/X11Presenter.h"

namespace Platform {

class SdlBackend;

class SdlWindow : public Window {
 public:
  SdlWindow(SdlBackend& backend, SDL_Window* window, int logicalWidth, int logicalHeight);
  ~SdlWindow() override;

  void Show() override { SDL_ShowWindow(mWindow); }
  void Hide() override { SDL_HideWindow(mWindow); }
  void Raise() override { SDL_RaiseWindow(mWindow); }
  void SetTitle(const std::string& title) override;
  bool IsMinimized() const override;
  bool CursorPosition(int& x, int& y) const override;
  void CaptureMouse(bool capture) override { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }

  SDL_Window* Handle() const { return mWindow; }
  int LogicalWidth() const { return mLogicalWidth; }
  int LogicalHeight() const { return mLogicalHeight; }
  // Where the logical screen lies in the window (in window coordinates), letterboxed.
  Placement PicturePlacement() const;
  // The window's pixels were lost (uncovered, resized): the next present repaints them all.
  void MarkExposed() { mExposed = true; }
  bool TakeExposed() { return std::exchange(mExposed, false); }
  // Window pixels to logical pixels, through the picture's scale and letterbox.
  void ToLogical(int windowX, int windowY, int& x, int& y) const;

  // The X server's own scaling of a picture of this size into this window, made on first use;
  // null where there is none (then `why` says why), and it is not tried again.
  X11Presenter* ServerScaling(int pictureWidth, int pictureHeight, std::string& why);

  // The largest whole multiple of the logical size that fits the desktop's usable area.
  static int ScaleFactor(int logicalWidth, int logicalHeight, int usableWidth, int usableHeight);

 private:
  SdlBackend& mBackend;
  SDL_Window* mWindow;
  int mLogicalWidth;
  int mLogicalHeight;
  bool mExposed = true;
  // Made for this window and let go before it: its server objects name the window.
  std::unique_ptr<X11Presenter> mPresenter;
  bool mPresenterTried = false;
};

}  // namespace Platform
