/*
 * Simulates a display in memory. The cooperative level and the display mode decide the primary
 * surface's depth, and offscreen surfaces then take the primary's format. Present and Flip hand
 * the picture shown to the backend, which keeps it for tests. Every step can be made to fail
 * through the backend's Failures.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/headless/HeadlessBackend.h"

namespace Platform {

// Leaving exclusive mode drops the mode depth, so the next primary surface takes the desktop's
// depth.
bool HeadlessDisplay::SetCooperativeLevel(bool exclusiveFullscreen) {
  if (exclusiveFullscreen && mBackend.Fail().exclusive) return false;
  mFullscreen = exclusiveFullscreen;
  if (!mFullscreen) mModeBits = 0;
  return true;
}

// Accepted only in exclusive mode, and only at 16 or 32 bits; width and height are checked but not
// kept.
bool HeadlessDisplay::SetDisplayMode(int width, int height, int bitsPerPixel) {
  if (!mFullscreen || mBackend.Fail().displayMode || width <= 0 || height <= 0) return false;
  if (bitsPerPixel != 16 && bitsPerPixel != 32) return false;
  mModeBits = bitsPerPixel;
  return true;
}

std::shared_ptr<Surface> HeadlessDisplay::CreatePrimarySurface(int width, int height,
                                                               bool withBackBuffer) {
  if (mBackend.Fail().primary || width <= 0 || height <= 0) return nullptr;
  // A mode depth applies only while in fullscreen, and only once a mode was set.
  const int bits = mFullscreen && mModeBits ? mModeBits : mBackend.DesktopBitsPerPixel();
  const PixelFormat format = PixelFormat::ForDepth(bits);
  mPrimary = std::make_shared<Surface>(width, height, format, true);
  mBack = withBackBuffer ? std::make_shared<Surface>(width, height, format, true) : nullptr;
  return mPrimary;
}

std::shared_ptr<Surface> HeadlessDisplay::CreateOffscreenSurface(int width, int height,
                                                                 bool videoMemory) {
  if (width <= 0 || height <= 0 || mBackend.Fail().offscreen) return nullptr;
  if (videoMemory && mBackend.Fail().videoMemory) return nullptr;
  // Before any primary exists, surfaces default to 32-bit XRGB.
  const PixelFormat format = mPrimary ? mPrimary->Format() : PixelFormat::Xrgb8888();
  return std::make_shared<Surface>(width, height, format, videoMemory);
}

// The picture need not be the primary surface, but a primary must exist and not be lost.
bool HeadlessDisplay::Present(const Surface& picture, const PixelRect& changed) {
  if (!mPrimary || mPrimary->IsLost() || !picture.Pixels() || mBackend.Fail().present) return false;
  mBackend.RecordPresent(picture, changed);
  return true;
}

bool HeadlessDisplay::Flip(const PixelRect& changed) {
  if (!mPrimary || !mBack || mBackend.Fail().present) return false;
  // The back buffer's pixels become the primary's, and that picture is the one recorded.
  if (!mPrimary->SwapPixels(*mBack)) return false;
  mBackend.RecordPresent(*mPrimary, changed);
  return true;
}

}  // namespace Platform
