#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Display.h"
#include "platform/sdl/FrameChanges.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace Platform {

// Software surfaces presented in the window, scaled by a whole factor with nearest sampling and
// black borders: on X11 by the server (X11Presenter), elsewhere into the window's own pixels
// (SDL's window surface, no graphics library). Only the parts that changed since the last
// present are scaled and sent.
class SdlDisplay : public Display {
 public:
  SdlDisplay(SdlBackend& backend, SdlWindow& window, int desktopBits);

  bool SetCooperativeLevel(bool exclusiveFullscreen) override;
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override;
  std::shared_ptr<Surface> CreatePrimarySurface(int width, int height, bool withBackBuffer) override;
  std::shared_ptr<Surface> AttachedBackBuffer() override { return mBack; }
  std::shared_ptr<Surface> CreateOffscreenSurface(int width, int height, bool videoMemory) override;
  bool AttachClipper() override { return mPrimary != nullptr; }
  bool Present(const Surface& picture, const PixelRect& changed) override;
  bool Flip(const PixelRect& changed) override;
  void WaitForVerticalBlank() override {}  // presents are few and small: nothing to tear

 private:
  // `changed` bounds what differs from the picture shown last.
  bool Show(const Surface& surface, const PixelRect& changed);
  // The same through the X server's own scaling.
  bool ShowThroughServer(const Surface& surface, const PixelRect& changed, X11Presenter& server);
  // The parts of the picture that differ from the one shown last, within `suspect`.
  std::vector<PixelRect> TakeChanges(const Surface& surface, const PixelRect& suspect);
  // Scales one changed part of the picture into the window's pixels.
  bool Draw(const Surface& surface, const PixelRect& rect, SDL_Surface* out, const Placement& p);

  SdlBackend& mBackend;  // keeps SDL's reasons for failures
  SdlWindow& mWindow;
  int mDesktopBits;
  bool mFullscreen = false;
  int mModeBits = 0;
  std::shared_ptr<Surface> mPrimary;
  std::shared_ptr<Surface> mBack;
  FrameChanges mChanges;
  // The window pixels the kept picture was shown on; another one is painted whole.
  SDL_Surface* mShownOn = nullptr;
  // The window size the kept picture was shown at through the server.
  int mShownWidth = 0;
  int mShownHeight = 0;
  std::vector<uint8_t> mConverted;  // a changed part in the window's format, when that differs
};

}  // namespace Platform
