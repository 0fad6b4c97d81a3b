/*
 * A display that keeps its surfaces in memory. It remembers the exclusive mode and mode depth that
 * decide the surface format, and the primary and back surfaces it last made, which a later call
 * may replace.
 */
#pragma once
#include "platform/Display.h"

namespace Platform {

class HeadlessBackend;

// Surfaces in memory; presenting copies the shown surface into the backend's screen picture.
class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(HeadlessBackend& backend) : mBackend(backend) {}

  bool SetCooperativeLevel(bool exclusiveFullscreen) override;
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override;
  std::shared_ptr<Surface> CreatePrimarySurface(int width, int height, bool withBackBuffer) override;
  std::shared_ptr<Surface> AttachedBackBuffer() override { return mBack; }
  std::shared_ptr<Surface> CreateOffscreenSurface(int width, int height, bool videoMemory) override;
  // A clipper can be attached once a primary surface exists.
  bool AttachClipper() override { return mPrimary != nullptr; }
  bool Present(const Surface& picture, const PixelRect& changed) override;
  bool Flip(const PixelRect& changed) override;
  void WaitForVerticalBlank() override {}

 private:
  HeadlessBackend& mBackend;
  bool mFullscreen = false;
  // Zero means no mode is set.
  int mModeBits = 0;
  std::shared_ptr<Surface> mPrimary;
  std::shared_ptr<Surface> mBack;
};

}  // namespace Platform
