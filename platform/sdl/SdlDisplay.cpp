#include "platform/sdl/SdlDisplay.h"

#include <cmath>

namespace Platform {

SdlDisplay::SdlDisplay(SdlBackend& backend, SdlWindow& window, SDL_Renderer* renderer,
                       int desktopBits)
    : mBackend(backend), mWindow(window), mRenderer(renderer), mDesktopBits(desktopBits) {}

SdlDisplay::~SdlDisplay() {
  if (mTexture) SDL_DestroyTexture(mTexture);
  SDL_DestroyRenderer(mRenderer);
}

bool SdlDisplay::SetCooperativeLevel(bool exclusiveFullscreen) {
  const Uint32 flags = exclusiveFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  if (SDL_SetWindowFullscreen(mWindow.Handle(), flags) != 0)
    return mBackend.Failed("SDL_SetWindowFullscreen");
  mFullscreen = exclusiveFullscreen;
  if (!mFullscreen) mModeBits = 0;
  return true;
}

bool SdlDisplay::SetDisplayMode(int width, int height, int bitsPerPixel) {
  // The desktop's real mode is left alone: the picture is scaled into it, so any size works.
  if (!mFullscreen || width <= 0 || height <= 0) return false;
  if (bitsPerPixel != 16 && bitsPerPixel != 32) return false;
  mModeBits = bitsPerPixel;
  return true;
}

std::shared_ptr<Surface> SdlDisplay::CreatePrimarySurface(int width, int height, bool withBackBuffer) {
  const PixelFormat format = PixelFormat::ForDepth(mFullscreen && mModeBits ? mModeBits : mDesktopBits);
  mPrimary = std::make_shared<Surface>(width, height, format, true);
  mBack = withBackBuffer ? std::make_shared<Surface>(width, height, format, true) : nullptr;
  return mPrimary;
}

std::shared_ptr<Surface> SdlDisplay::CreateOffscreenSurface(int width, int height, bool videoMemory) {
  if (width <= 0 || height <= 0) return nullptr;
  const PixelFormat format = mPrimary ? mPrimary->Format() : PixelFormat::Xrgb8888();
  return std::make_shared<Surface>(width, height, format, videoMemory);
}

bool SdlDisplay::EnsureTexture(const Surface& surface) {
  if (mTexture && mTextureWidth == surface.Width() && mTextureHeight == surface.Height() &&
      mTextureFormat == surface.Format()) {
    return true;
  }
  Uint32 sdlFormat = 0;
  if (surface.Format() == PixelFormat::Rgb565()) sdlFormat = SDL_PIXELFORMAT_RGB565;
  else if (surface.Format() == PixelFormat::Xrgb8888()) sdlFormat = SDL_PIXELFORMAT_RGB888;
  else return false;
  if (mTexture) SDL_DestroyTexture(mTexture);
  mTexture = SDL_CreateTexture(mRenderer, sdlFormat, SDL_TEXTUREACCESS_STREAMING, surface.Width(),
                               surface.Height());
  if (!mTexture) return mBackend.Failed("SDL_CreateTexture");
  mTextureWidth = surface.Width();
  mTextureHeight = surface.Height();
  mTextureFormat = surface.Format();
  return true;
}

bool SdlDisplay::Show(const Surface& surface) {
  const uint8_t* pixels = surface.Pixels();
  if (!pixels || !EnsureTexture(surface)) return false;
  if (SDL_UpdateTexture(mTexture, nullptr, pixels, surface.Pitch()) != 0)
    return mBackend.Failed("SDL_UpdateTexture");
  const SdlWindow::Placement p = mWindow.PicturePlacement();
  SDL_Rect target{static_cast<int>(std::lround(p.left)), static_cast<int>(std::lround(p.top)),
                  static_cast<int>(std::lround(surface.Width() * p.scale)),
                  static_cast<int>(std::lround(surface.Height() * p.scale))};
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  if (SDL_RenderCopy(mRenderer, mTexture, nullptr, &target) != 0)
    return mBackend.Failed("SDL_RenderCopy");
  SDL_RenderPresent(mRenderer);
  return true;
}

bool SdlDisplay::Present() { return mPrimary && Show(*mPrimary); }

bool SdlDisplay::Flip() {
  if (!mPrimary || !mBack || !mPrimary->SwapPixels(*mBack)) return false;
  return Show(*mPrimary);
}

}  // namespace Platform
