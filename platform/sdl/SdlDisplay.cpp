/*
 * Presents the framework's software surfaces in the SDL window. Show asks FrameChanges which parts
 * differ from the picture shown last. It then hands those parts to the X server's scaler, or
 * scales them with nearest sampling into SDL's window surface, converting the pixel format when
 * needed. A new, resized or uncovered window forces a full repaint with black borders, and any
 * drawing failure forgets the kept picture so that the next present repaints everything. Full
 * screen keeps the desktop's mode and only sets the depth of primaries created afterwards.
 */
#include "platform/sdl/SdlDisplay.h"

namespace Platform {

namespace {

// Only RGB565 and XRGB8888 are recognised; any other format makes Show refuse the surface.
Uint32 SdlFormatOf(const PixelFormat& format) {
  if (format == PixelFormat::Rgb565()) return SDL_PIXELFORMAT_RGB565;
  if (format == PixelFormat::Xrgb8888()) return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_UNKNOWN;
}

// Locks the window's pixels where SDL asks for it, for one scope.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface) : mSurface(surface) {
    // A surface that needs no lock counts as locked.
    mLocked = !SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0;
  }
  ~SurfaceLock() {
    if (mLocked && SDL_MUSTLOCK(mSurface)) SDL_UnlockSurface(mSurface);
  }
  bool Locked() const { return mLocked; }

 private:
  SDL_Surface* mSurface;
  bool mLocked;
};

}  // namespace

SdlDisplay::SdlDisplay(SdlBackend& backend, SdlWindow& window, int desktopBits)
    : mBackend(backend), mWindow(window), mDesktopBits(desktopBits) {}

bool SdlDisplay::SetCooperativeLevel(bool exclusiveFullscreen) {
  // Exclusive full screen is imitated with a desktop-sized full-screen window.
  const Uint32 flags = exclusiveFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  if (SDL_SetWindowFullscreen(mWindow.Handle(), flags) != 0)
    return mBackend.Failed("SDL_SetWindowFullscreen");
  mFullscreen = exclusiveFullscreen;
  // Leaving full screen drops the chosen depth, so later primaries use the desktop's depth again.
  if (!mFullscreen) mModeBits = 0;
  mWindow.MarkExposed();
  return true;
}

bool SdlDisplay::SetDisplayMode(int width, int height, int bitsPerPixel) {
  // The desktop's real mode is left alone: the picture is scaled into it, so any size works.
  if (!mFullscreen || width <= 0 || height <= 0) return false;
  // The depth takes effect only at the next CreatePrimarySurface.
  if (bitsPerPixel != 16 && bitsPerPixel != 32) return false;
  mModeBits = bitsPerPixel;
  return true;
}

std::shared_ptr<Surface> SdlDisplay::CreatePrimarySurface(int width, int height, bool withBackBuffer) {
  // For example, full screen with mode depth 16 gives 16-bit surfaces, while a windowed display
  // uses the desktop depth.
  const PixelFormat format = PixelFormat::ForDepth(mFullscreen && mModeBits ? mModeBits : mDesktopBits);
  mPrimary = std::make_shared<Surface>(width, height, format, true);
  // Without a back buffer, Flip fails.
  mBack = withBackBuffer ? std::make_shared<Surface>(width, height, format, true) : nullptr;
  return mPrimary;
}

std::shared_ptr<Surface> SdlDisplay::CreateOffscreenSurface(int width, int height, bool videoMemory) {
  if (width <= 0 || height <= 0) return nullptr;
  // Offscreen surfaces match the primary's format, or are 32-bit before any primary exists.
  const PixelFormat format = mPrimary ? mPrimary->Format() : PixelFormat::Xrgb8888();
  return std::make_shared<Surface>(width, height, format, videoMemory);
}

bool SdlDisplay::Show(const Surface& surface, const PixelRect& suspect) {
  const uint8_t* pixels = surface.Pixels();
  if (!pixels || SdlFormatOf(surface.Format()) == SDL_PIXELFORMAT_UNKNOWN) return false;
  std::string why;
  if (X11Presenter* server = mWindow.ServerScaling(surface.Width(), surface.Height(), why))
    return ShowThroughServer(surface, suspect, *server);
  SDL_Surface* out = SDL_GetWindowSurface(mWindow.Handle());
  if (!out) return mBackend.Failed("SDL_GetWindowSurface");
  // Uncovered, resized or new window pixels hold nothing of the picture: all of it goes again.
  const bool whole = mWindow.TakeExposed() || out != mShownOn;
  if (whole) mChanges.Forget();
  mShownOn = out;
  const std::vector<PixelRect> changed = TakeChanges(surface, suspect);
  // Nothing changed, so there is nothing to send, and that counts as success.
  if (changed.empty()) return true;
  const Placement placement = PlacePicture(out->w, out->h, surface.Width(), surface.Height());
  std::vector<SDL_Rect> sent;
  {
    SurfaceLock lock(out);
    if (!lock.Locked()) return mBackend.Failed("SDL_LockSurface");
    // Borders are blacked only on a full repaint, because partial updates never touch them.
    if (whole) SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    for (const PixelRect& rect : changed) {
      if (!Draw(surface, rect, out, placement)) {
        mChanges.Forget();  // what was kept never reached the window
        return false;
      }
      const PixelRect r = ScaledRect(rect, placement, out->w, out->h);
      // Only rects still visible after clipping to the window are sent.
      if (r.width > 0) sent.push_back({r.x, r.y, r.width, r.height});
    }
  }
  // A full repaint updates the whole window; otherwise only the scaled rects are sent.
  const int result = whole ? SDL_UpdateWindowSurface(mWindow.Handle())
                           : SDL_UpdateWindowSurfaceRects(mWindow.Handle(), sent.data(),
                                                          static_cast<int>(sent.size()));
  return result == 0 || mBackend.Failed("SDL_UpdateWindowSurface");
}

bool SdlDisplay::ShowThroughServer(const Surface& surface, const PixelRect& suspect, X11Presenter& server) {
  int width = 0, height = 0;
  SDL_GetWindowSize(mWindow.Handle(), &width, &height);
  // Same rule as Show, with the window size taking the place of the window surface.
  const bool whole = mWindow.TakeExposed() || width != mShownWidth || height != mShownHeight;
  if (whole) mChanges.Forget();
  mShownWidth = width;
  mShownHeight = height;
  const std::vector<PixelRect> changed = TakeChanges(surface, suspect);
  if (changed.empty()) return true;
  const Placement placement = PlacePicture(width, height, surface.Width(), surface.Height());
  if (!server.Show(surface.Pixels(), surface.Pitch(), SdlFormatOf(surface.Format()), changed, placement,
                   width, height, whole)) {
    mChanges.Forget();  // what was kept never reached the window
    return mBackend.Failed("SDL_ConvertPixels");
  }
  return true;
}

std::vector<PixelRect> SdlDisplay::TakeChanges(const Surface& surface, const PixelRect& suspect) {
  return mChanges.Take(surface.Pixels(), surface.Width(), surface.Height(), surface.Pitch(),
                       surface.Format().BytesPerPixel(), suspect);
}

// When the window's format differs, the rect is first converted into mConverted as a tightly
// packed block, so its pitch is the rect's row length. For example, 100 pixels at 4 bytes give
// 400.
bool SdlDisplay::Draw(const Surface& surface, const PixelRect& rect, SDL_Surface* out,
                      const Placement& p) {
  const int bytes = surface.Format().BytesPerPixel();
  const uint8_t* from = surface.Pixels() + static_cast<size_t>(rect.y) * surface.Pitch() +
                        static_cast<size_t>(rect.x) * bytes;
  int pitch = surface.Pitch();
  const Uint32 format = SdlFormatOf(surface.Format());
  if (format != out->format->format) {
    pitch = rect.width * out->format->BytesPerPixel;
    mConverted.resize(static_cast<size_t>(pitch) * rect.height);
    if (SDL_ConvertPixels(rect.width, rect.height, format, from, surface.Pitch(),
                          out->format->format, mConverted.data(), pitch) != 0) {
      return mBackend.Failed("SDL_ConvertPixels");
    }
    from = mConverted.data();
  }
  const PixelTarget target{static_cast<uint8_t*>(out->pixels), out->w, out->h, out->pitch};
  ScaleNearest(from, pitch, rect, target, p, out->format->BytesPerPixel);
  return true;
}

bool SdlDisplay::Present(const Surface& picture, const PixelRect& changed) {
  return mPrimary && Show(picture, changed);
}

bool SdlDisplay::Flip(const PixelRect& changed) {
  // Swapping the pixels makes the just-drawn back buffer the picture shown.
  if (!mPrimary || !mBack || !mPrimary->SwapPixels(*mBack)) return false;
  return Show(*mPrimary, changed);
}

}  // namespace Platform
