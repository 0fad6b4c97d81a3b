#pragma once
#include <memory>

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

  // Shows the primary surface (windowed). False when the window cannot be drawn to.
  virtual bool Present() = 0;
  // Exchanges back buffer and primary and shows the new primary (full screen).
  virtual bool Flip() = 0;
  virtual void WaitForVerticalBlank() = 0;
};

}  // namespace Platform
