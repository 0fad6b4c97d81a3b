#pragma once
#include <memory>

#include "platform/PixelRect.h"
#include "platform/Surface.h"

namespace Platform {

// The display attached to one window: the operations that the framework's display interface
// builds on. Windowed, the primary surface stands for the window's client area in the desktop's
// format and Present shows it; full screen, the primary surface has a back buffer and Flip shows
// the back buffer. Offscreen surfaces take the primary surface's format (32-bit until one exists).
class Display {
 public:
  virtual ~Display() = default;

  // Normal (windowed) or exclusive full-screen use of the display. False when refused.
  virtual bool SetCooperativeLevel(bool exclusiveFullscreen) = 0;
  // Full screen: a mode of this size and depth (the backends offer 16 bits, 5-6-5).
  virtual bool SetDisplayMode(int width, int height, int bitsPerPixel) = 0;
  // Null on failure. A new primary surface replaces the previous one.
  virtual std::shared_ptr<Surface> CreatePrimarySurface(int width, int height,
                                                        bool withBackBuffer) = 0;
  virtual std::shared_ptr<Surface> AttachedBackBuffer() = 0;
  virtual std::shared_ptr<Surface> CreateOffscreenSurface(int width, int height,
                                                          bool videoMemory) = 0;
  // Windowed: presents are clipped to the window. False when no primary surface exists.
  virtual bool AttachClipper() = 0;

  // Shows `picture`, a surface of the primary surface's size and format (windowed); `changed`
  // bounds what differs from the picture presented last. The primary surface stands for the
  // window: presenting straight from the picture spares copying a whole screen into it every
  // frame. False when the window cannot be drawn to or the picture cannot be read.
  virtual bool Present(const Surface& picture, const PixelRect& changed) = 0;
  // Exchanges back buffer and primary and shows the new primary (full screen); `changed` bounds
  // what differs from the picture shown last, as for Present.
  virtual bool Flip(const PixelRect& changed) = 0;
  virtual void WaitForVerticalBlank() = 0;
};

}  // namespace Platform
