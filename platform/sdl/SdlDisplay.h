#pragma once
#include <SDL.h>

#include "platform/Display.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace Platform {

// Software surfaces presented through one streaming texture, scaled to the window by a whole
// factor with nearest sampling and black borders.
class SdlDisplay : public Display {
 public:
  SdlDisplay(SdlBackend& backend, SdlWindow& window, SDL_Renderer* renderer, int desktopBits);
  ~SdlDisplay() override;

  bool SetCooperativeLevel(bool exclusiveFullscreen) override;
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override;
  std::shared_ptr<Surface> CreatePrimarySurface(int width, int height, bool withBackBuffer) override;
  std::shared_ptr<Surface> AttachedBackBuffer() override { return mBack; }
  std::shared_ptr<Surface> CreateOffscreenSurface(int width, int height, bool videoMemory) override;
  bool AttachClipper() override { return mPrimary != nullptr; }
  bool Present() override;
  bool Flip() override;
  void WaitForVerticalBlank() override {}  // presenting waits for it (vsync renderer)

 private:
  bool Show(const Surface& surface);
  bool EnsureTexture(const Surface& surface);

  SdlBackend& mBackend;  // keeps SDL's reasons for failures
  SdlWindow& mWindow;
  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  int mTextureWidth = 0;
  int mTextureHeight = 0;
  PixelFormat mTextureFormat;
  int mDesktopBits;
  bool mFullscreen = false;
  int mModeBits = 0;
  std::shared_ptr<Surface> mPrimary;
  std::shared_ptr<Surface> mBack;
};

}  // namespace Platform
