#pragma once
#include <string>

namespace Platform {

struct WindowDesc {
  std::string title;
  int width = 640;  // the logical screen; the SDL window is a whole multiple of it
  int height = 480;
  bool fullscreen = false;
};

// The application's main window. Its events come through Backend::PollEvent.
class Window {
 public:
  virtual ~Window() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Raise() = 0;  // bring to the foreground
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool IsMinimized() const = 0;
  // The pointer's position in logical pixels; false when it is outside the client area.
  virtual bool CursorPosition(int& x, int& y) const = 0;
  // While captured, the mouse keeps reporting to this window outside its area.
  virtual void CaptureMouse(bool capture) = 0;
};

}  // namespace Platform
